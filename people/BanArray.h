#ifndef VEX_PEOPLE_BANARRAY_H
#define VEX_PEOPLE_BANARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"
#include "world/Ban.h"

#include <cstdint>

// The bans a person lists. The BanTable owns them; each attaches
// itself to its person when it is linked up, so the list is never stored
// with the person and is rebuilt at every load in table order. At most 255
// entries (a one-byte count).
class BanArray : public DatabaseRecordArray<Ban, uint8_t, false>
{
    VEX_DECLARE_POOLED(BanArray)

public:
    BanArray() = default;
};

#endif
