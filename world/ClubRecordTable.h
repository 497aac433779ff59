#ifndef VEX_WORLD_CLUBRECORDTABLE_H
#define VEX_WORLD_CLUBRECORDTABLE_H

#include "core/DatabaseTable.h"
#include "world/ClubRecord.h"

class Person;
class Team;

// Every ClubRecord record of the database.
class ClubRecordTable : public DatabaseTable<ClubRecord>
{
public:
    ClubRecordTable();

    // Clean-ups of the delete cascades. A deleted person leaves the record
    // with its name and no person; a deleted team is no longer the other
    // team of any record.
    void RemovePerson(Person* person);
    void RemoveTeam(Team* team);
};

#endif
