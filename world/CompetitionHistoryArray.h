#ifndef VEX_WORLD_COMPETITIONHISTORYARRAY_H
#define VEX_WORLD_COMPETITIONHISTORYARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class CompetitionHistory;

// A competition's history lines, which the history table owns. The list is
// never stored: it is rebuilt at link-up, one entry per line of the table
// that names the competition. Its count is therefore not bounded by a
// count on file, and a competition keeps every line the table gives it.
class CompetitionHistoryArray : public DatabaseRecordArray<CompetitionHistory, uint32_t, false>
{
    VEX_DECLARE_POOLED(CompetitionHistoryArray)
};

#endif
