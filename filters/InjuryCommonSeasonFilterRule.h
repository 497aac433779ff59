/*
 * Adapts an injury's common season to the list rule base, with choices set at construction and the
 * record's code read through GetCode().
 */
#ifndef VEX_FILTERS_INJURYCOMMONSEASONFILTERRULE_H
#define VEX_FILTERS_INJURYCOMMONSEASONFILTERRULE_H

#include "filters/RecordByteListRule.h"

// The season an injury is common in.
class InjuryCommonSeasonFilterRule : public RecordByteListRule
{
public:
    explicit InjuryCommonSeasonFilterRule(bool hidden);

    FilterRule* Clone() const override { return new InjuryCommonSeasonFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    // False, with code untouched, for a record that is not an injury.
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
