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
    // Clean-up for a deleted team, after its pending move went with it: any
    // other move of the team (a file can hold two) is removed and deleted,
    // and a change of another kind that names it drops it.
    void RemoveTeam(const Team* team);
};

#endif
