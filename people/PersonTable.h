#ifndef VEX_PEOPLE_PERSONTABLE_H
#define VEX_PEOPLE_PERSONTABLE_H

#include "core/DatabaseTable.h"
#include "people/Person.h"

class City;
class Club;
class Stadium;
class Team;

// Every Person record of the database.
class PersonTable : public DatabaseTable<Person>
{
public:
    PersonTable();

    // Numbers the people as they stand (in unique-ID order since the save's
    // first step), then puts them in the order people_db.dat holds them
    // without numbering them again.
    void OrderForSave(DatabaseProgress* progress) override;
    // The people link up on every core, then count their names on this
    // thread: most of a load's linking is theirs.
    void ResolvePointers(DatabaseTables& database, DatabaseProgress* progress) override;

    // Clean-ups of the delete cascades: every living person lets go of the
    // record (retired people name none of these).
    void RemoveCity(const City* city);
    void RemoveTeam(const Team* team);
    void RemoveClub(const Club* club);
    void RemovePerson(const Person* person);
    void RemoveStadium(const Stadium* stadium);
};

#endif
