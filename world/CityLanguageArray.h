#ifndef VEX_WORLD_CITYLANGUAGEARRAY_H
#define VEX_WORLD_CITYLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/CityLang.h"

// The entries of one city in every language, owned.
class CityLanguageArray : public DatabaseLanguageArray<CityLang>
{
    VEX_DECLARE_POOLED(CityLanguageArray)
};

#endif
