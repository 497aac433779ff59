#ifndef VEX_WORLD_NATIONWORLDCLASSPLAYERARRAY_H
#define VEX_WORLD_NATIONWORLDCLASSPLAYERARRAY_H

#include "core/PoolAllocator.h"
#include "world/LinkedObjectArray.h"
#include "world/NationWorldclassPlayer.h"

#include <cstdint>

class Person;

// A nation's famous players; owns them.
class NationWorldclassPlayerArray : public LinkedObjectArray<NationWorldclassPlayer, uint16_t>
{
    VEX_DECLARE_POOLED(NationWorldclassPlayerArray)

public:
    // Removes and deletes, from the last entry to the first, every entry
    // whose player is the given one (null: every entry without a player).
    void RemovePlayer(const Person* player)
    {
        for (size_t i = GetCount(); i-- > 0;) {
            if (GetAt(i)->GetPlayer() == player)
                RemoveAt(i);
        }
    }
};

#endif
