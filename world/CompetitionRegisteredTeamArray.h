#ifndef VEX_WORLD_COMPETITIONREGISTEREDTEAMARRAY_H
#define VEX_WORLD_COMPETITIONREGISTEREDTEAMARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/CompetitionRegisteredTeam.h"

#include <cstdint>

class DatabaseTables;
class Team;

// The teams registered for a competition; owns its entries.
class CompetitionRegisteredTeamArray : public DatabaseObjectArray<CompetitionRegisteredTeam, int32_t, false>
{
    VEX_DECLARE_POOLED(CompetitionRegisteredTeamArray)

public:
    CompetitionRegisteredTeamArray() : DatabaseObjectArray(true) {}
    ~CompetitionRegisteredTeamArray() override;

    void LinkUp(DatabaseTables& database);
    // Removes and deletes every entry of the team, from the last to the first.
    void RemoveTeam(const Team* team);
};

#endif
