#ifndef VEX_WORLD_NATIONLANGARRAY_H
#define VEX_WORLD_NATIONLANGARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/NationLang.h"

// A nation's names, one entry per language; owns them.
class NationLangArray : public DatabaseLanguageArray<NationLang>
{
    VEX_DECLARE_POOLED(NationLangArray)
};

#endif
