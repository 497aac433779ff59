#ifndef VEX_WORLD_CLUBUNIQUEARRAY_H
#define VEX_WORLD_CLUBUNIQUEARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class Club;

// A list of clubs stored by unique ID with a byte count: at most 255 clubs.
// A club that no longer exists leaves an empty slot in it.
class ClubUniqueArray : public DatabaseRecordArray<Club, uint8_t, true>
{
    VEX_DECLARE_POOLED(ClubUniqueArray)
};

#endif
