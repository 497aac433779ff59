#ifndef VEX_FILTERS_TEAMTYPERULE_H
#define VEX_FILTERS_TEAMTYPERULE_H

#include "filters/FilterRule.h"

#include <cstdint>

// Keeps the records of one stream kind (10 club teams, 11 national teams).
// Always active and never shown: pickers of teams restrict their search
// with it.
class TeamTypeRule : public FilterRule
{
public:
    TeamTypeRule(uint8_t type, bool hidden) : FilterRule(hidden), m_type(type) {}

    bool Matches(const DatabaseRecord* record) const override;
    FilterRule* Clone() const override { return new TeamTypeRule(*this); }

    uint8_t GetType() const { return m_type; }

private:
    uint8_t m_type;
};

#endif
