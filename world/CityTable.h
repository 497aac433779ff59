#ifndef VEX_WORLD_CITYTABLE_H
#define VEX_WORLD_CITYTABLE_H

#include "core/DatabaseTable.h"
#include "world/City.h"

// Every City record of the database.
class CityTable : public DatabaseTable<City>
{
public:
    CityTable();

    Filter GetDefaultFilter() const override;
};

#endif
