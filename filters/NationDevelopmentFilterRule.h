#ifndef VEX_FILTERS_NATIONDEVELOPMENTFILTERRULE_H
#define VEX_FILTERS_NATIONDEVELOPMENTFILTERRULE_H

#include "filters/RecordByteListRule.h"

// A nation's state of development; a team owned by a nation is tested by
// its nation.
class NationDevelopmentFilterRule : public RecordByteListRule
{
public:
    explicit NationDevelopmentFilterRule(bool hidden);

    FilterRule* Clone() const override { return new NationDevelopmentFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
