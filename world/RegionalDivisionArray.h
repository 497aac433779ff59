/*
 * Defines the list type for a club's ClubRegionalDivision entries; it adds pooling, construction
 * and a destructor to DatabaseObjectArray, which supplies the rest.
 */
#ifndef VEX_WORLD_REGIONALDIVISIONARRAY_H
#define VEX_WORLD_REGIONALDIVISIONARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/ClubRegionalDivision.h"

#include <cstdint>

// A club's regional divisions; owns them.
class RegionalDivisionArray : public DatabaseObjectArray<ClubRegionalDivision, uint8_t, false>
{
    VEX_DECLARE_POOLED(RegionalDivisionArray)
public:
    RegionalDivisionArray()
        : DatabaseObjectArray(true)
    {
    }
    ~RegionalDivisionArray() override;
};

#endif
