#ifndef VEX_WORLD_REGIONTABLE_H
#define VEX_WORLD_REGIONTABLE_H

#include "core/DatabaseTable.h"
#include "world/Region.h"

// Every Region record of the database.
class RegionTable : public DatabaseTable<Region>
{
public:
    RegionTable();
};

#endif
