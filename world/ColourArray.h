#ifndef VEX_WORLD_COLOURARRAY_H
#define VEX_WORLD_COLOURARRAY_H

#include "core/ColourPair.h"
#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

// The kits of a club or nation: 0 home, 1 away, 2 third; owns them.
class ColourArray : public DatabaseObjectArray<ColourPair, uint8_t, false>
{
    VEX_DECLARE_POOLED(ColourArray)
public:
    ColourArray()
        : DatabaseObjectArray(true)
    {
    }
    ~ColourArray() override;
};

#endif
