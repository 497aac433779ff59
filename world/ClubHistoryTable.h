#ifndef VEX_WORLD_CLUBHISTORYTABLE_H
#define VEX_WORLD_CLUBHISTORYTABLE_H

#include "core/DatabaseTable.h"
#include "world/ClubHistory.h"

// Every ClubHistory record of the database.
class ClubHistoryTable : public DatabaseTable<ClubHistory>
{
public:
    ClubHistoryTable();
};

#endif
