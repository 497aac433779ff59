/*
 * Defines the pooled allocation that the entry and its list declare.
 */
#include "world/LocalRegionLang.h"

#include "world/LocalRegionLanguageArray.h"

VEX_IMPLEMENT_POOLED(LocalRegionLang, 1024)
VEX_IMPLEMENT_POOLED(LocalRegionLanguageArray, 25)
