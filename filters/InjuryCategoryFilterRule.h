/*
 * Adapts an injury's category to the list rule base, which holds the choices and the selection
 * while GetCode() fetches the record's code.
 */
#ifndef VEX_FILTERS_INJURYCATEGORYFILTERRULE_H
#define VEX_FILTERS_INJURYCATEGORYFILTERRULE_H

#include "filters/RecordByteListRule.h"

// An injury's category, read signed; -1 stands for any.
class InjuryCategoryFilterRule : public RecordByteListRule
{
public:
    explicit InjuryCategoryFilterRule(bool hidden);

    FilterRule* Clone() const override { return new InjuryCategoryFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    // False, with code untouched, for a record that is not an injury.
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
