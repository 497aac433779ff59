#ifndef VEX_WORLD_ALTERNATIVESTADIUMARRAY_H
#define VEX_WORLD_ALTERNATIVESTADIUMARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/AlternativeStadium.h"

#include <cstdint>

// A club's or nation's alternative stadiums, counted with 16 bits; owns them.
class AlternativeStadiumArray : public DatabaseObjectArray<AlternativeStadium, uint16_t, false>
{
    VEX_DECLARE_POOLED(AlternativeStadiumArray)
public:
    AlternativeStadiumArray()
        : DatabaseObjectArray(true)
    {
    }
    ~AlternativeStadiumArray() override;
};

#endif
