#ifndef VEX_WORLD_REGIONLANGUAGEARRAY_H
#define VEX_WORLD_REGIONLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/RegionLang.h"

// The entries of one region in every language, owned.
class RegionLanguageArray : public DatabaseLanguageArray<RegionLang>
{
    VEX_DECLARE_POOLED(RegionLanguageArray)
};

#endif
