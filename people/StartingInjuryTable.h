#ifndef VEX_PEOPLE_STARTINGINJURYTABLE_H
#define VEX_PEOPLE_STARTINGINJURYTABLE_H

#include "core/DatabaseTable.h"
#include "people/StartingInjury.h"

class Injury;
class Person;

// Every StartingInjury record of the database.
class StartingInjuryTable : public DatabaseTable<StartingInjury>
{
public:
    StartingInjuryTable();

    // Deletes every starting injury of that injury; a person that lists one
    // takes it out of its list first.
    void RemoveInjury(const Injury* injury);
    // Removes and deletes every record of the person; the person's own
    // clean-up runs first and takes the records it lists.
    void RemovePerson(const Person* person);
};

#endif
