#ifndef VEX_FILTERS_MINMAXFILTERRULE_H
#define VEX_FILTERS_MINMAXFILTERRULE_H

#include "filters/FilterRule.h"

#include <cstdint>

// A range of accepted values inside a range the user may choose from. The
// rule is active while the chosen range is narrower than the full one.
class MinMaxFilterRule : public FilterRule
{
public:
    MinMaxFilterRule(int32_t lowest, int32_t highest, bool hidden)
        : FilterRule(hidden), m_lowest(lowest), m_highest(highest), m_min(lowest), m_max(highest)
    {
    }

    void Reset() override
    {
        m_min = m_lowest;
        m_max = m_highest;
    }
    int GetKind() const override { return kMinMaxKind; }
    bool IsActive() const override { return m_min > m_lowest || m_max < m_highest; }

    int32_t GetLowest() const { return m_lowest; }
    void SetLowest(int32_t value) { m_lowest = value; }
    int32_t GetHighest() const { return m_highest; }
    void SetHighest(int32_t value) { m_highest = value; }
    int32_t GetMin() const { return m_min; }
    void SetMin(int32_t value) { m_min = value; }
    int32_t GetMax() const { return m_max; }
    void SetMax(int32_t value) { m_max = value; }

    // Both ends included.
    bool InRange(int32_t value) const { return m_min <= value && value <= m_max; }

private:
    int32_t m_lowest;
    int32_t m_highest;
    int32_t m_min;
    int32_t m_max;
};

#endif
