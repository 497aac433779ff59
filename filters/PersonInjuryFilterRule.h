#ifndef VEX_FILTERS_PERSONINJURYFILTERRULE_H
#define VEX_FILTERS_PERSONINJURYFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A person starts the game with at least one injury.
class PersonInjuryFilterRule : public ConditionFilterRule
{
public:
    explicit PersonInjuryFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonInjuryFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
