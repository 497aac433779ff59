#ifndef VEX_WORLD_WEATHERTABLE_H
#define VEX_WORLD_WEATHERTABLE_H

#include "core/DatabaseTable.h"
#include "world/Weather.h"

// Every Weather record of the database.
class WeatherTable : public DatabaseTable<Weather>
{
public:
    WeatherTable();
};

#endif
