#ifndef VEX_WORLD_COMPETITIONLANGUAGEARRAY_H
#define VEX_WORLD_COMPETITIONLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/CompetitionLang.h"

// A competition's names, one entry per language; owns them.
class CompetitionLanguageArray : public DatabaseLanguageArray<CompetitionLang>
{
    VEX_DECLARE_POOLED(CompetitionLanguageArray)
};

#endif
