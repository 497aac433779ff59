#ifndef VEX_FILTERS_CLUBPLCFILTERRULE_H
#define VEX_FILTERS_CLUBPLCFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A club is a PLC; a team is tested by the club that owns it.
class ClubPLCFilterRule : public ConditionFilterRule
{
public:
    explicit ClubPLCFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubPLCFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
