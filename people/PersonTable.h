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

    Filter GetDefaultFilter() const override;

    // Clean-ups of the delete cascades: every living person lets go of the
    // record (retired people name none of these).
    void RemoveCity(const City* city);
    void RemoveTeam(const Team* team);
    void RemoveClub(const Club* club);
    void RemovePerson(const Person* person);
    void RemoveStadium(const Stadium* stadium);
};

#endif
