#ifndef VEX_FILTERS_CONDITIONFILTERRULE_H
#define VEX_FILTERS_CONDITIONFILTERRULE_H

#include "filters/BooleanFilterRule.h"

class DatabaseRecord;

// A check box over one condition of one record kind (a person is on loan,
// a club has debts...). Records of other kinds, and null, are refused.
class ConditionFilterRule : public BooleanFilterRule
{
public:
    bool Matches(const DatabaseRecord* record) const override;

protected:
    explicit ConditionFilterRule(bool hidden) : BooleanFilterRule(hidden) {}

    // Whether the condition holds; false for a record the rule does not
    // apply to.
    virtual bool GetCondition(const DatabaseRecord& record, bool& holds) const = 0;
};

#endif
