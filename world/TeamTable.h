#ifndef VEX_WORLD_TEAMTABLE_H
#define VEX_WORLD_TEAMTABLE_H

#include "core/DatabaseTable.h"
#include "world/Team.h"

// Every Team record of the database.
class TeamTable : public DatabaseTable<Team>
{
public:
    TeamTable();

    Filter GetDefaultFilter() const override;
};

#endif
