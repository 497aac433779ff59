#ifndef VEX_WORLD_CONTINENTTABLE_H
#define VEX_WORLD_CONTINENTTABLE_H

#include "core/DatabaseTable.h"
#include "world/Continent.h"

// Every Continent record of the database.
class ContinentTable : public DatabaseTable<Continent>
{
public:
    ContinentTable();
};

#endif
