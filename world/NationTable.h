#ifndef VEX_WORLD_NATIONTABLE_H
#define VEX_WORLD_NATIONTABLE_H

#include "core/DatabaseTable.h"
#include "world/Nation.h"

class Club;
class Person;
class Stadium;
class Team;

// Every Nation record of the database.
class NationTable : public DatabaseTable<Nation>
{
public:
    NationTable();

    Filter GetDefaultFilter() const override;

    // Recomputes each nation's ranges in the freshly sorted name tables
    // before saving.
    void ComputeNameRanges(Database& database, DatabaseProgress* progress);

    // Clean-ups of the delete cascades: every nation drops its references
    // to the deleted record.
    void RemovePerson(Person* person);
    void RemoveClub(Club* club);
    void RemoveTeam(Team* team);
    void RemoveStadium(Stadium* stadium);
};

#endif
