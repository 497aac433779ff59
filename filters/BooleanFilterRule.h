#ifndef VEX_FILTERS_BOOLEANFILTERRULE_H
#define VEX_FILTERS_BOOLEANFILTERRULE_H

#include "filters/FilterRule.h"

#include <cstdint>

// A check box: while it is set, only the records for which the rule's
// condition holds pass.
class BooleanFilterRule : public FilterRule
{
public:
    explicit BooleanFilterRule(bool hidden) : FilterRule(hidden) {}

    void Reset() override { m_value = 0; }
    int GetKind() const override { return kBooleanKind; }
    bool IsActive() const override { return m_value != 0; }

    uint8_t GetValue() const { return m_value; }
    void SetValue(uint8_t value) { m_value = value; }
    // Whether the condition, as 1 or 0, equals the setting.
    bool MatchesValue(bool condition) const { return static_cast<uint8_t>(condition ? 1 : 0) == m_value; }

private:
    uint8_t m_value = 0;
};

#endif
