#ifndef VEX_PEOPLE_FUTURETRANSFERTABLE_H
#define VEX_PEOPLE_FUTURETRANSFERTABLE_H

#include "core/DatabaseTable.h"
#include "people/FutureTransfer.h"

class Person;
class Team;

// Every FutureTransfer record of the database.
class FutureTransferTable : public DatabaseTable<FutureTransfer>
{
public:
    FutureTransferTable();

    // Removes and deletes every record of the person; the person's own
    // clean-up runs first and takes the record it links.
    void RemovePerson(const Person* person);
    // Removes and deletes every record that still names the team once the
    // persons' clean-up has run.
    void RemoveTeam(const Team* team);
};

#endif
