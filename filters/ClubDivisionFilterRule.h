#ifndef VEX_FILTERS_CLUBDIVISIONFILTERRULE_H
#define VEX_FILTERS_CLUBDIVISIONFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// The division a team plays in; a club is tested by its main team.
class ClubDivisionFilterRule : public LinkedRecordFilterRule
{
public:
    explicit ClubDivisionFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubDivisionFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
