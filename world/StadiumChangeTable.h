#ifndef VEX_WORLD_STADIUMCHANGETABLE_H
#define VEX_WORLD_STADIUMCHANGETABLE_H

#include "core/DatabaseTable.h"
#include "world/StadiumChange.h"

// Every StadiumChange record of the database.
class StadiumChangeTable : public DatabaseTable<StadiumChange>
{
public:
    StadiumChangeTable();
};

#endif
