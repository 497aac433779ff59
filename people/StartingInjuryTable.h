#ifndef VEX_PEOPLE_STARTINGINJURYTABLE_H
#define VEX_PEOPLE_STARTINGINJURYTABLE_H

#include "core/DatabaseTable.h"
#include "people/StartingInjury.h"

// Every StartingInjury record of the database.
class StartingInjuryTable : public DatabaseTable<StartingInjury>
{
public:
    StartingInjuryTable();
};

#endif
