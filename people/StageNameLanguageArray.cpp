/*
 * Supplies the pooled allocation that the array class declares.
 */
#include "people/StageNameLanguageArray.h"

VEX_IMPLEMENT_POOLED(StageNameLanguageArray, 200)
