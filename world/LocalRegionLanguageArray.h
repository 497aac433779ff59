#ifndef VEX_WORLD_LOCALREGIONLANGUAGEARRAY_H
#define VEX_WORLD_LOCALREGIONLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/LocalRegionLang.h"

// The entries of one local region in every language, owned.
class LocalRegionLanguageArray : public DatabaseLanguageArray<LocalRegionLang>
{
    VEX_DECLARE_POOLED(LocalRegionLanguageArray)
};

#endif
