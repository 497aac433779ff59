#ifndef VEX_FILTERS_CLUBDEBTFILTERRULE_H
#define VEX_FILTERS_CLUBDEBTFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A club has at least one debt; a team is tested by the club that owns it.
class ClubDebtFilterRule : public ConditionFilterRule
{
public:
    explicit ClubDebtFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubDebtFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
