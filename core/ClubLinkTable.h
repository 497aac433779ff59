#ifndef VEX_CORE_CLUBLINKTABLE_H
#define VEX_CORE_CLUBLINKTABLE_H

#include "core/DatabaseObjectArray.h"
#include "world/ClubLink.h"

class Database;
class DatabaseProgress;

// Every affiliation between two clubs; the clubs' own lists point into it.
class ClubLinkTable : public DatabaseObjectArray<ClubLink, uint32_t, false>
{
public:
    ClubLinkTable() : DatabaseObjectArray(true) {}

    // Lets every link resolve its stored references.
    void LinkUp(Database& database, DatabaseProgress* progress);
};

#endif
