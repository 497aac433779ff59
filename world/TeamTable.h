#ifndef VEX_WORLD_TEAMTABLE_H
#define VEX_WORLD_TEAMTABLE_H

#include "core/DatabaseTable.h"
#include "world/Team.h"

class Club;
class Person;
class Stadium;

// Every Team and NationalTeam record of the database.
class TeamTable : public DatabaseTable<Team>
{
public:
    TeamTable();

    // Clean-ups of the delete cascades.
    // Every team drops every reference it holds to the person.
    void RemovePerson(Person* person);
    // Every team drops the stadium, also as its pending move's current one.
    void RemoveStadium(Stadium* stadium);
    // Every team the club owned loses its owner (owner kind 255).
    void RemoveClub(Club* club);
};

#endif
