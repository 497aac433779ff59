/*
 * Supplies the pooled allocation; list behaviour comes from the base class.
 */
#include "people/StartingInjuryArray.h"

VEX_IMPLEMENT_POOLED(StartingInjuryArray, 1024)
