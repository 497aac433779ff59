#ifndef VEX_FILTERS_CLUBSTATUSFILTERRULE_H
#define VEX_FILTERS_CLUBSTATUSFILTERRULE_H

#include "filters/RecordByteListRule.h"

// A club's professional status; a team is tested by the club that owns it.
class ClubStatusFilterRule : public RecordByteListRule
{
public:
    explicit ClubStatusFilterRule(bool hidden);

    FilterRule* Clone() const override { return new ClubStatusFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
