#ifndef VEX_WORLD_AWARDLANGUAGEARRAY_H
#define VEX_WORLD_AWARDLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/AwardLang.h"

// An award's names, one entry per language; owns them.
class AwardLanguageArray : public DatabaseLanguageArray<AwardLang>
{
    VEX_DECLARE_POOLED(AwardLanguageArray)
};

#endif
