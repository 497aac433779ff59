#ifndef VEX_PEOPLE_LOANTABLE_H
#define VEX_PEOPLE_LOANTABLE_H

#include "core/DatabaseTable.h"
#include "people/Loan.h"

class Person;
class Team;

// Every Loan record of the database.
class LoanTable : public DatabaseTable<Loan>
{
public:
    LoanTable();

    // Removes and deletes every record of the person; the person's own
    // clean-up runs first and takes the record it links.
    void RemovePerson(const Person* person);
    // Removes and deletes every record that still names the team once the
    // persons' clean-up has run.
    void RemoveTeam(const Team* team);
};

#endif
