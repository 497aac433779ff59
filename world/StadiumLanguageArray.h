#ifndef VEX_WORLD_STADIUMLANGUAGEARRAY_H
#define VEX_WORLD_STADIUMLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/StadiumLang.h"

// The entries of one stadium in every language, owned.
class StadiumLanguageArray : public DatabaseLanguageArray<StadiumLang>
{
    VEX_DECLARE_POOLED(StadiumLanguageArray)
};

#endif
