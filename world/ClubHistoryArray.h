#ifndef VEX_WORLD_CLUBHISTORYARRAY_H
#define VEX_WORLD_CLUBHISTORYARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class ClubHistory;

// A team's season lines; the history table owns them. Rebuilt when the lines are linked, never stored with
// the team.
class ClubHistoryArray : public DatabaseRecordArray<ClubHistory, uint8_t, false>
{
    VEX_DECLARE_POOLED(ClubHistoryArray)
public:
    ClubHistoryArray() = default;
    ~ClubHistoryArray() override;
};

#endif
