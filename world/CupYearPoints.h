#ifndef VEX_WORLD_CUPYEARPOINTS_H
#define VEX_WORLD_CUPYEARPOINTS_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

// Two carried values of one entry of a club's cup points.
class CupYearPoints : public Streamable
{
    VEX_DECLARE_POOLED(CupYearPoints)
public:
    CupYearPoints() = default;
    ~CupYearPoints() override;

    // On file the second value comes first.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint16_t GetFirst() const { return m_first; }
    uint16_t GetSecond() const { return m_second; }

private:
    uint16_t m_first = 0;
    uint16_t m_second = 0;
};

#endif
