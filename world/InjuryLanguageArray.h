#ifndef VEX_WORLD_INJURYLANGUAGEARRAY_H
#define VEX_WORLD_INJURYLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/InjuryLang.h"

// The entries of one injury in every language, owned.
class InjuryLanguageArray : public DatabaseLanguageArray<InjuryLang>
{
    VEX_DECLARE_POOLED(InjuryLanguageArray)
};

#endif
