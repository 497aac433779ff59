#ifndef VEX_WORLD_CONTINENTLANGUAGEARRAY_H
#define VEX_WORLD_CONTINENTLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/ContinentLang.h"

// The entries of one continent in every language, owned.
class ContinentLanguageArray : public DatabaseLanguageArray<ContinentLang>
{
    VEX_DECLARE_POOLED(ContinentLanguageArray)
};

#endif
