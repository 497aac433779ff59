#ifndef VEX_FILTERS_CLUBSUGARDADDYFILTERRULE_H
#define VEX_FILTERS_CLUBSUGARDADDYFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A club has a sugar daddy; a team is tested by the club that owns it.
class ClubSugarDaddyFilterRule : public ConditionFilterRule
{
public:
    explicit ClubSugarDaddyFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubSugarDaddyFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
