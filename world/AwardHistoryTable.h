#ifndef VEX_WORLD_AWARDHISTORYTABLE_H
#define VEX_WORLD_AWARDHISTORYTABLE_H

#include "core/DatabaseTable.h"
#include "world/AwardHistory.h"

// Every AwardHistory record of the database.
class AwardHistoryTable : public DatabaseTable<AwardHistory>
{
public:
    AwardHistoryTable();
};

#endif
