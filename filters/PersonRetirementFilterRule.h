/*
 * Holds when the retirement date is not null, whatever day it names, so a date still ahead counts
 * in the same way as one already past.
 */
#ifndef VEX_FILTERS_PERSONRETIREMENTFILTERRULE_H
#define VEX_FILTERS_PERSONRETIREMENTFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A person has a retirement date.
class PersonRetirementFilterRule : public ConditionFilterRule
{
public:
    explicit PersonRetirementFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonRetirementFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
