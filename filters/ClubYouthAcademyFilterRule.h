#ifndef VEX_FILTERS_CLUBYOUTHACADEMYFILTERRULE_H
#define VEX_FILTERS_CLUBYOUTHACADEMYFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A club has a youth academy; a team is tested by the club that owns it.
class ClubYouthAcademyFilterRule : public ConditionFilterRule
{
public:
    explicit ClubYouthAcademyFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubYouthAcademyFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
