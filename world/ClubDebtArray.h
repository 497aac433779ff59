#ifndef VEX_WORLD_CLUBDEBTARRAY_H
#define VEX_WORLD_CLUBDEBTARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class ClubDebt;

// A team's debts; the debt table owns them. Rebuilt when the debts are
// linked, never stored with the team: the debt table may name a team any
// number of times, so the list counts them all.
class ClubDebtArray : public DatabaseRecordArray<ClubDebt, uint32_t, false>
{
    VEX_DECLARE_POOLED(ClubDebtArray)
public:
    ClubDebtArray() = default;
    ~ClubDebtArray() override;
};

#endif
