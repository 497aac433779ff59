#ifndef VEX_WORLD_CLUBLINKTABLE_H
#define VEX_WORLD_CLUBLINKTABLE_H

#include "core/DatabaseObjectArray.h"
#include "world/ClubLink.h"

class Club;
class DatabaseTables;
class DatabaseProgress;

// Every affiliation between two clubs; the clubs' own lists point into it.
class ClubLinkTable : public DatabaseObjectArray<ClubLink, uint32_t, false>
{
public:
    ClubLinkTable() : DatabaseObjectArray(true) {}

    // Lets every link resolve its stored references.
    void LinkUp(DatabaseTables& database, DatabaseProgress* progress);

    // Takes the link out of both clubs' lists and out of the table, and
    // deletes it.
    void DeleteLink(ClubLink* link);
    // Deletes every link with the club at either end, last to first.
    void RemoveClub(Club* club);
};

#endif
