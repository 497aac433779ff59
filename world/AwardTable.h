#ifndef VEX_WORLD_AWARDTABLE_H
#define VEX_WORLD_AWARDTABLE_H

#include "core/DatabaseTable.h"
#include "world/Award.h"

// Every Award record of the database.
class AwardTable : public DatabaseTable<Award>
{
public:
    AwardTable();
};

#endif
