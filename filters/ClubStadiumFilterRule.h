#ifndef VEX_FILTERS_CLUBSTADIUMFILTERRULE_H
#define VEX_FILTERS_CLUBSTADIUMFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// The stadium a team plays at; a club is tested by its main team.
class ClubStadiumFilterRule : public LinkedRecordFilterRule
{
public:
    explicit ClubStadiumFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubStadiumFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
