#ifndef VEX_WORLD_AWARDHISTORYARRAY_H
#define VEX_WORLD_AWARDHISTORYARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class AwardHistory;

// An award's history records, which the history table owns. The list is
// never stored: it is rebuilt at link-up from the records that name the
// award, so its count is not bounded by a count on file and the award
// keeps every record the table gives it (deleting the award must reach
// them all).
class AwardHistoryArray : public DatabaseRecordArray<AwardHistory, uint32_t, false>
{
    VEX_DECLARE_POOLED(AwardHistoryArray)
};

#endif
