#ifndef VEX_WORLD_COMPETITIONHISTORYTABLE_H
#define VEX_WORLD_COMPETITIONHISTORYTABLE_H

#include "core/DatabaseTable.h"
#include "world/CompetitionHistory.h"

// Every CompetitionHistory record of the database.
class CompetitionHistoryTable : public DatabaseTable<CompetitionHistory>
{
public:
    CompetitionHistoryTable();
};

#endif
