#ifndef VEX_FILTERS_CLUBNATIONFILTERRULE_H
#define VEX_FILTERS_CLUBNATIONFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// A club's nation; a team is tested by the club that owns it.
class ClubNationFilterRule : public LinkedRecordFilterRule
{
public:
    explicit ClubNationFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubNationFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
