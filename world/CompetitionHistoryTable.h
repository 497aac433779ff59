#ifndef VEX_WORLD_COMPETITIONHISTORYTABLE_H
#define VEX_WORLD_COMPETITIONHISTORYTABLE_H

#include "core/DatabaseTable.h"
#include "world/CompetitionHistory.h"

class Stadium;
class Team;

// Every CompetitionHistory record of the database.
class CompetitionHistoryTable : public DatabaseTable<CompetitionHistory>
{
public:
    CompetitionHistoryTable();

    // Clean-ups of the delete cascades: the lines stay, without the record.
    void RemoveTeam(const Team* team);
    void RemoveStadium(const Stadium* stadium);
};

#endif
