/*
 * Treats a non-null loan club as being on loan and does not compare it with a chosen club, hence
 * the base ConditionFilterRule and not LinkedRecordFilterRule.
 */
#ifndef VEX_FILTERS_PERSONONLOANFILTERRULE_H
#define VEX_FILTERS_PERSONONLOANFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A person is on loan at a club.
class PersonOnLoanFilterRule : public ConditionFilterRule
{
public:
    explicit PersonOnLoanFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonOnLoanFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
