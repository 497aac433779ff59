#ifndef VEX_WORLD_CLAUSEARRAY_H
#define VEX_WORLD_CLAUSEARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/Clause.h"

#include <cstdint>

// The clauses of one contract, owned, read and changed by type. A negative
// value stands for a missing clause: the operations keep at most one
// clause of each type, and setting a negative value removes it.
class ClauseArray : public DatabaseObjectArray<Clause, uint8_t, false>
{
    VEX_DECLARE_POOLED(ClauseArray)

public:
    ClauseArray() : DatabaseObjectArray(true) {}

    // The value of the first clause of that type, -1 when there is none.
    int32_t GetValue(uint8_t type) const;
    // Sets, adds or removes the clause of that type.
    void SetValue(uint8_t type, int32_t value);

    int32_t GetMinimumFee() const { return GetValue(Clause::kMinimumFee); }
    int32_t GetRelegationReleaseFee() const { return GetValue(Clause::kRelegationReleaseFee); }
    int32_t GetNonPromotionReleaseFee() const { return GetValue(Clause::kNonPromotionReleaseFee); }
    // The wage clauses answer their value's low byte, read as signed.
    int8_t GetYearlyWageIncrease() const { return Low8(GetValue(Clause::kYearlyWageIncrease)); }
    int8_t GetPromotionWageIncrease() const { return Low8(GetValue(Clause::kPromotionWageIncrease)); }
    int8_t GetRelegationWageDecrease() const { return Low8(GetValue(Clause::kRelegationWageDecrease)); }

    void SetMinimumFee(int32_t value) { SetValue(Clause::kMinimumFee, value); }
    void SetRelegationReleaseFee(int32_t value) { SetValue(Clause::kRelegationReleaseFee, value); }
    void SetNonPromotionReleaseFee(int32_t value) { SetValue(Clause::kNonPromotionReleaseFee, value); }
    void SetYearlyWageIncrease(int8_t value) { SetValue(Clause::kYearlyWageIncrease, value); }
    void SetPromotionWageIncrease(int8_t value) { SetValue(Clause::kPromotionWageIncrease, value); }
    void SetRelegationWageDecrease(int8_t value) { SetValue(Clause::kRelegationWageDecrease, value); }

private:
    static int8_t Low8(int32_t value) { return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF)); }
};

#endif
