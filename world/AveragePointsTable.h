#ifndef VEX_WORLD_AVERAGEPOINTSTABLE_H
#define VEX_WORLD_AVERAGEPOINTSTABLE_H

#include "core/DatabaseTable.h"
#include "world/AveragePoints.h"

// Every AveragePoints record of the database.
class AveragePointsTable : public DatabaseTable<AveragePoints>
{
public:
    AveragePointsTable();
};

#endif
