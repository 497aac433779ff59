/*
 * Answers in two parts through GetCondition: the result tells whether the record is an actual
 * person, and holds then carries the value of IsFemale.
 */
#ifndef VEX_FILTERS_PERSONFEMALEFILTERRULE_H
#define VEX_FILTERS_PERSONFEMALEFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A person is female.
class PersonFemaleFilterRule : public ConditionFilterRule
{
public:
    explicit PersonFemaleFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonFemaleFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
