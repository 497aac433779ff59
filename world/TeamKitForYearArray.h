/*
 * Gives the per-year kits a list type of their own: the shared array template supplies the
 * operations, this class adds pooled allocation.
 */
#ifndef VEX_WORLD_TEAMKITFORYEARARRAY_H
#define VEX_WORLD_TEAMKITFORYEARARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/TeamKitForYear.h"

#include <cstdint>

// A club's or nation's kits by year; owns them.
class TeamKitForYearArray : public DatabaseObjectArray<TeamKitForYear, uint8_t, false>
{
    VEX_DECLARE_POOLED(TeamKitForYearArray)
public:
    TeamKitForYearArray()
        : DatabaseObjectArray(true)
    {
    }
    ~TeamKitForYearArray() override;
};

#endif
