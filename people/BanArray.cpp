/*
 * Supplies the pooled allocation that the ban list's class declaration asks for.
 */
#include "people/BanArray.h"

VEX_IMPLEMENT_POOLED(BanArray, 300)
