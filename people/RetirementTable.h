#ifndef VEX_PEOPLE_RETIREMENTTABLE_H
#define VEX_PEOPLE_RETIREMENTTABLE_H

#include "core/DatabaseTable.h"
#include "people/Retirement.h"

class Person;

// Every Retirement record of the database.
class RetirementTable : public DatabaseTable<Retirement>
{
public:
    RetirementTable();

    // Removes and deletes every record of the person; the person's own
    // clean-up runs first and takes the record it links.
    void RemovePerson(const Person* person);
};

#endif
