#ifndef VEX_FILTERS_CLUBCONTINENTALCUPFILTERRULE_H
#define VEX_FILTERS_CLUBCONTINENTALCUPFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// The continental cup a team plays in; a club is tested by its main team.
class ClubContinentalCupFilterRule : public LinkedRecordFilterRule
{
public:
    explicit ClubContinentalCupFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubContinentalCupFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
