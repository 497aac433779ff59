#ifndef VEX_WORLD_COMPETITIONTABLE_H
#define VEX_WORLD_COMPETITIONTABLE_H

#include "core/DatabaseTable.h"
#include "world/Competition.h"

// Every Competition record of the database.
class CompetitionTable : public DatabaseTable<Competition>
{
public:
    CompetitionTable();

    Filter GetDefaultFilter() const override;
};

#endif
