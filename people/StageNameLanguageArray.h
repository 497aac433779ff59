#ifndef VEX_PEOPLE_STAGENAMELANGUAGEARRAY_H
#define VEX_PEOPLE_STAGENAMELANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "people/StageNameLang.h"

// A stage name's entries, one per language, owned.
class StageNameLanguageArray : public DatabaseLanguageArray<StageNameLang>
{
    VEX_DECLARE_POOLED(StageNameLanguageArray)

public:
    StageNameLanguageArray() = default;
};

#endif
