#ifndef VEX_WORLD_CLAUSE_H
#define VEX_WORLD_CLAUSE_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

// One clause of a contract: a type code (0 minimum fee, 1 relegation
// release fee, 2 non-promotion release fee, 3 yearly wage increase,
// 4 promotion wage increase, 5 relegation wage decrease) and its value.
class Clause : public Streamable
{
    VEX_DECLARE_POOLED(Clause)

public:
    enum Type : uint8_t
    {
        kMinimumFee = 0,
        kRelegationReleaseFee = 1,
        kNonPromotionReleaseFee = 2,
        kYearlyWageIncrease = 3,
        kPromotionWageIncrease = 4,
        kRelegationWageDecrease = 5
    };

    explicit Clause(uint8_t type = 0) : m_type(type) {}
    ~Clause() override;

    // u8 type, then s32 value.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t type) { m_type = type; }
    int32_t GetValue() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }

private:
    uint8_t m_type;
    int32_t m_value = 0;
};

#endif
