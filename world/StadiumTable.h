#ifndef VEX_WORLD_STADIUMTABLE_H
#define VEX_WORLD_STADIUMTABLE_H

#include "core/DatabaseTable.h"
#include "world/Stadium.h"

class City;
class Club;

// Every Stadium record of the database.
class StadiumTable : public DatabaseTable<Stadium>
{
public:
    StadiumTable();

    // Clean-ups for deleted records: no stadium keeps the club as its
    // owner, the city as its city, or the stadium as its nearby stadium.
    void RemoveClub(const Club* club);
    void RemoveCity(const City* city);
    void RemoveStadium(const Stadium* stadium);
};

#endif
