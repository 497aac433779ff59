/*
 * Defines the pooled allocation that the entry and its list declare.
 */
#include "world/InjuryLang.h"

#include "world/InjuryLanguageArray.h"

VEX_IMPLEMENT_POOLED(InjuryLang, 100)
VEX_IMPLEMENT_POOLED(InjuryLanguageArray, 100)
