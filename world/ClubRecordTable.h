#ifndef VEX_WORLD_CLUBRECORDTABLE_H
#define VEX_WORLD_CLUBRECORDTABLE_H

#include "core/DatabaseTable.h"
#include "world/ClubRecord.h"

// Every ClubRecord record of the database.
class ClubRecordTable : public DatabaseTable<ClubRecord>
{
public:
    ClubRecordTable();
};

#endif
