/*
 * Supplies the pool allocation for the language array of player types.
 */
#include "people/PlayerTypeLanguageArray.h"

VEX_IMPLEMENT_POOLED(PlayerTypeLanguageArray, 350)
