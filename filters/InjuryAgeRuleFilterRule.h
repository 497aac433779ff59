/*
 * Adapts an injury's age rule to the list rule base: the constructor fills the choices and
 * GetCode() fetches the record's code.
 */
#ifndef VEX_FILTERS_INJURYAGERULEFILTERRULE_H
#define VEX_FILTERS_INJURYAGERULEFILTERRULE_H

#include "filters/RecordByteListRule.h"

// Whether an injury strikes only players over 28.
class InjuryAgeRuleFilterRule : public RecordByteListRule
{
public:
    explicit InjuryAgeRuleFilterRule(bool hidden);

    // The copy keeps the choices and the selected value.
    FilterRule* Clone() const override { return new InjuryAgeRuleFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
