#ifndef VEX_WORLD_CLUBTABLE_H
#define VEX_WORLD_CLUBTABLE_H

#include "core/DatabaseTable.h"
#include "world/Club.h"

// Every Club record of the database.
class ClubTable : public DatabaseTable<Club>
{
public:
    ClubTable();

    Filter GetDefaultFilter() const override;
};

#endif
