#ifndef VEX_WORLD_CITYTABLE_H
#define VEX_WORLD_CITYTABLE_H

#include "core/DatabaseTable.h"
#include "world/City.h"

class Weather;

// Every City record of the database.
class CityTable : public DatabaseTable<City>
{
public:
    CityTable();

    // Clean-up for a deleted weather: no city keeps it.
    void RemoveWeather(const Weather* weather);
};

#endif
