#ifndef VEX_WORLD_COMPETITIONTABLE_H
#define VEX_WORLD_COMPETITIONTABLE_H

#include "core/DatabaseTable.h"
#include "world/Competition.h"

class Team;

// Every Competition record of the database.
class CompetitionTable : public DatabaseTable<Competition>
{
public:
    CompetitionTable();

    // A deleted team leaves every competition's registered teams.
    void RemoveTeam(const Team* team);
};

#endif
