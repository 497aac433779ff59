#ifndef VEX_PEOPLE_POSITIONWEIGHTINGS_H
#define VEX_PEOPLE_POSITIONWEIGHTINGS_H

#include "core/DatabaseObjectArray.h"
#include "people/BasePlayingData.h"

// The playing-rating weightings of each position, kept from the server_db.dat header to be written back.
class PositionWeightings : public DatabaseObjectArray<BasePlayingData, uint8_t, true>
{
public:
    PositionWeightings() : DatabaseObjectArray(true) {}
};

#endif
