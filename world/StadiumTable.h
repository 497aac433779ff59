#ifndef VEX_WORLD_STADIUMTABLE_H
#define VEX_WORLD_STADIUMTABLE_H

#include "core/DatabaseTable.h"
#include "world/Stadium.h"

// Every Stadium record of the database.
class StadiumTable : public DatabaseTable<Stadium>
{
public:
    StadiumTable();

    Filter GetDefaultFilter() const override;
};

#endif
