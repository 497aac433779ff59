#ifndef VEX_PEOPLE_RETIREMENTTABLE_H
#define VEX_PEOPLE_RETIREMENTTABLE_H

#include "core/DatabaseTable.h"
#include "people/Retirement.h"

// Every Retirement record of the database.
class RetirementTable : public DatabaseTable<Retirement>
{
public:
    RetirementTable();
};

#endif
