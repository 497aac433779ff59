#ifndef VEX_WORLD_BANTABLE_H
#define VEX_WORLD_BANTABLE_H

#include "core/DatabaseTable.h"
#include "world/Ban.h"

// Every Ban record of the database.
class BanTable : public DatabaseTable<Ban>
{
public:
    BanTable();
};

#endif
