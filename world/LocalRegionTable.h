#ifndef VEX_WORLD_LOCALREGIONTABLE_H
#define VEX_WORLD_LOCALREGIONTABLE_H

#include "core/DatabaseTable.h"
#include "world/LocalRegion.h"

// Every LocalRegion record of the database.
class LocalRegionTable : public DatabaseTable<LocalRegion>
{
public:
    LocalRegionTable();
};

#endif
