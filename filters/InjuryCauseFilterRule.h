/*
 * Adapts an injury's cause to the list rule base: choices are set at construction, and GetCode()
 * reads the record's side of the comparison.
 */
#ifndef VEX_FILTERS_INJURYCAUSEFILTERRULE_H
#define VEX_FILTERS_INJURYCAUSEFILTERRULE_H

#include "filters/RecordByteListRule.h"

// An injury's cause.
class InjuryCauseFilterRule : public RecordByteListRule
{
public:
    explicit InjuryCauseFilterRule(bool hidden);

    FilterRule* Clone() const override { return new InjuryCauseFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
