#ifndef VEX_WORLD_CLUBLANGUAGEARRAY_H
#define VEX_WORLD_CLUBLANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "world/ClubLang.h"

// A club's names, one entry per language; owns them.
class ClubLanguageArray : public DatabaseLanguageArray<ClubLang>
{
    VEX_DECLARE_POOLED(ClubLanguageArray)
public:
    ClubLanguageArray() = default;
    ~ClubLanguageArray() override;
};

#endif
