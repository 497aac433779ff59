#ifndef VEX_PEOPLE_MANAGERHOFTABLE_H
#define VEX_PEOPLE_MANAGERHOFTABLE_H

#include "core/DatabaseTable.h"
#include "people/ManagerHOFRecord.h"

class Person;
class Team;

// Every ManagerHOFRecord record of the database.
class ManagerHOFTable : public DatabaseTable<ManagerHOFRecord>
{
public:
    ManagerHOFTable();

    // Before a person is taken apart: every record of the person keeps the
    // person's three names (an actual person's) and loses the link. The
    // records stay.
    void RemovePerson(const Person* person);
    // Clears the team of every record of that team.
    void RemoveTeam(const Team* team);
};

#endif
