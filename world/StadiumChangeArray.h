#ifndef VEX_WORLD_STADIUMCHANGEARRAY_H
#define VEX_WORLD_STADIUMCHANGEARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"
#include "world/StadiumChange.h"

#include <cstdint>

// A stadium's capacity changes, in the order they were attached. The
// stadium rebuilds this list at every load and never writes it, so it is
// counted in full: a byte count would drop or wrap past 255 changes, and
// deleting the stadium would then leave changes behind.
class StadiumChangeArray : public DatabaseRecordArray<StadiumChange, uint32_t, false>
{
    VEX_DECLARE_POOLED(StadiumChangeArray)
};

#endif
