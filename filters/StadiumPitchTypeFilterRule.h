/*
 * A list rule on the pitch type code of a stadium; GetCode reports false for other records, and
 * Clone returns a new copy on the heap.
 */
#ifndef VEX_FILTERS_STADIUMPITCHTYPEFILTERRULE_H
#define VEX_FILTERS_STADIUMPITCHTYPEFILTERRULE_H

#include "filters/RecordByteListRule.h"

// A stadium's pitch type.
class StadiumPitchTypeFilterRule : public RecordByteListRule
{
public:
    explicit StadiumPitchTypeFilterRule(bool hidden);

    FilterRule* Clone() const override { return new StadiumPitchTypeFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
