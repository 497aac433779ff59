#ifndef VEX_WORLD_STADIUMCHANGETABLE_H
#define VEX_WORLD_STADIUMCHANGETABLE_H

#include "core/DatabaseTable.h"
#include "world/StadiumChange.h"

class Stadium;
class Team;

// Every stadium change of the database: the pending moves of teams and the
// capacity changes of stadiums.
class StadiumChangeTable : public DatabaseTable<StadiumChange>
{
public:
    StadiumChangeTable();

    // Clean-up for a deleted stadium: every change drops it as its current,
    // new or alternative stadium, each field on its own.
    void RemoveStadium(const Stadium* stadium);
    // Clean-up for a deleted team: every change that names it drops it, not
    // only the team's own pending move.
    void RemoveTeam(const Team* team);
};

#endif
