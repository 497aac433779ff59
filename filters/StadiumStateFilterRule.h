/*
 * A list rule on the state code of a stadium; its GetCode turns away records of other types, and
 * its label is a fixed text.
 */
#ifndef VEX_FILTERS_STADIUMSTATEFILTERRULE_H
#define VEX_FILTERS_STADIUMSTATEFILTERRULE_H

#include "filters/RecordByteListRule.h"

// The state a stadium is in.
class StadiumStateFilterRule : public RecordByteListRule
{
public:
    explicit StadiumStateFilterRule(bool hidden);

    FilterRule* Clone() const override { return new StadiumStateFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
