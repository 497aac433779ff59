#ifndef VEX_FILTERS_CLUBCITYFILTERRULE_H
#define VEX_FILTERS_CLUBCITYFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// The city of a team's stadium; a club is tested by its main team.
class ClubCityFilterRule : public LinkedRecordFilterRule
{
public:
    explicit ClubCityFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubCityFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
