/*
 * Adapts an injury's seriousness to the list rule base, which keeps the choices and selection
 * while GetCode() reads the record's code.
 */
#ifndef VEX_FILTERS_INJURYSERIOUSNESSFILTERRULE_H
#define VEX_FILTERS_INJURYSERIOUSNESSFILTERRULE_H

#include "filters/RecordByteListRule.h"

// An injury's seriousness.
class InjurySeriousnessFilterRule : public RecordByteListRule
{
public:
    explicit InjurySeriousnessFilterRule(bool hidden);

    FilterRule* Clone() const override { return new InjurySeriousnessFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    // False, with code untouched, for a record that is not an injury.
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
