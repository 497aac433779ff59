#ifndef VEX_PEOPLE_PLAYERTYPELANGUAGEARRAY_H
#define VEX_PEOPLE_PLAYERTYPELANGUAGEARRAY_H

#include "core/DatabaseLanguageArray.h"
#include "core/PoolAllocator.h"
#include "people/PlayerTypeLang.h"

// A player type's entries, one per language, owned.
class PlayerTypeLanguageArray : public DatabaseLanguageArray<PlayerTypeLang>
{
    VEX_DECLARE_POOLED(PlayerTypeLanguageArray)

public:
    PlayerTypeLanguageArray() = default;
};

#endif
