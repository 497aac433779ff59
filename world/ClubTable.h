#ifndef VEX_WORLD_CLUBTABLE_H
#define VEX_WORLD_CLUBTABLE_H

#include "core/DatabaseTable.h"
#include "world/Club.h"

class Person;
class Stadium;
class Team;

// Every Club record of the database.
class ClubTable : public DatabaseTable<Club>
{
public:
    ClubTable();

    // Clean-ups of the delete cascades: every club drops its references to
    // the deleted record.
    void RemovePerson(Person* person);
    void RemoveClub(Club* club);
    void RemoveTeam(Team* team);
    void RemoveStadium(Stadium* stadium);
};

#endif
