#ifndef VEX_WORLD_FUTUREREGENARRAY_H
#define VEX_WORLD_FUTUREREGENARRAY_H

#include "core/PoolAllocator.h"
#include "world/FutureRegen.h"
#include "world/LinkedObjectArray.h"

#include <cstdint>

class Club;

// One of a nation's two lists of future regens; owns them.
class FutureRegenArray : public LinkedObjectArray<FutureRegen, uint16_t>
{
    VEX_DECLARE_POOLED(FutureRegenArray)

public:
    // Entries of a deleted club stay, without a club.
    void RemoveClub(const Club* club)
    {
        if (club == nullptr)
            return;
        for (size_t i = 0; i < GetCount(); ++i) {
            if (GetAt(i)->GetClub() == club)
                GetAt(i)->SetClub(nullptr);
        }
    }
};

#endif
