#ifndef VEX_PEOPLE_JOBWEIGHTINGS_H
#define VEX_PEOPLE_JOBWEIGHTINGS_H

#include "core/DatabaseObjectArray.h"
#include "people/BaseNonPlayingData.h"

// The staff-attribute weightings of each job, kept from the server_db.dat header to be written back.
class JobWeightings : public DatabaseObjectArray<BaseNonPlayingData, uint8_t, true>
{
public:
    JobWeightings() : DatabaseObjectArray(true) {}
};

#endif
