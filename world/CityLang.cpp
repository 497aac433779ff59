/*
 * Supplies the pool definitions for CityLang and CityLanguageArray, 1024 each.
 */
#include "world/CityLang.h"

#include "world/CityLanguageArray.h"

VEX_IMPLEMENT_POOLED(CityLang, 1024)
VEX_IMPLEMENT_POOLED(CityLanguageArray, 1024)
