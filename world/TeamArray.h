#ifndef VEX_WORLD_TEAMARRAY_H
#define VEX_WORLD_TEAMARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class Team;

// The teams of a club or nation by table index, team 0 the main team; the team table owns them.
class TeamArray : public DatabaseRecordArray<Team, uint8_t, false>
{
    VEX_DECLARE_POOLED(TeamArray)
public:
    TeamArray() = default;
    ~TeamArray() override;
};

#endif
