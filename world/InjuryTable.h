#ifndef VEX_WORLD_INJURYTABLE_H
#define VEX_WORLD_INJURYTABLE_H

#include "core/DatabaseTable.h"
#include "world/Injury.h"

// Every Injury record of the database.
class InjuryTable : public DatabaseTable<Injury>
{
public:
    InjuryTable();
};

#endif
