#ifndef VEX_WORLD_NATIONTABLE_H
#define VEX_WORLD_NATIONTABLE_H

#include "core/DatabaseTable.h"
#include "world/Nation.h"

class City;
class Club;
class DatabaseTables;
class DatabaseProgress;
class Person;
class PersonNameTable;
class Stadium;
class Team;

// Every Nation record of the database.
class NationTable : public DatabaseTable<Nation>
{
public:
    NationTable();

    // Clean-ups of the delete cascades: every nation drops its references
    // to the deleted record.
    void RemovePerson(Person* person);
    void RemoveClub(Club* club);
    void RemoveTeam(Team* team);
    void RemoveStadium(Stadium* stadium);
    // Nations whose capital the city was lose their capital.
    void RemoveCity(const City* city);

    // Recomputes each nation's ranges in the freshly sorted name tables
    // before saving: where its run of names starts in each table and how
    // many names it has there.
    void ComputeNameRanges(DatabaseTables& database, DatabaseProgress* progress);
    // One table's share of it: names without a nation count for nobody.
    static void CountNamesForNation(const PersonNameTable& names, Nation::NameKind kind);
};

#endif
