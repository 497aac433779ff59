/*
 * Wraps one unsigned 32-bit number as a pooled object that can be streamed.
 */
#ifndef VEX_WORLD_UEFATEAMYEARCOEFFICIENT_H
#define VEX_WORLD_UEFATEAMYEARCOEFFICIENT_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

// One season of a club's continental coefficient, in whole thousandths.
class UEFATeamYearCoefficient : public Streamable
{
    VEX_DECLARE_POOLED(UEFATeamYearCoefficient)
public:
    UEFATeamYearCoefficient() = default;
    ~UEFATeamYearCoefficient() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint32_t GetValue() const { return m_thousandths; }
    void SetValue(uint32_t thousandths) { m_thousandths = thousandths; }

private:
    // A value of 12345 stands for 12.345; UEFATeamCoefficient divides by 1000 to read it and
    // multiplies by 1000 to set it.
    uint32_t m_thousandths = 0;
};

#endif
