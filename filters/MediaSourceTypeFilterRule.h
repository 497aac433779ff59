/*
 * Leaves the list handling to RecordByteListRule and adds just the label and GetCode, which
 * delivers the media source's code by reference beside a bool result.
 */
#ifndef VEX_FILTERS_MEDIASOURCETYPEFILTERRULE_H
#define VEX_FILTERS_MEDIASOURCETYPEFILTERRULE_H

#include "filters/RecordByteListRule.h"

// A media source's type.
class MediaSourceTypeFilterRule : public RecordByteListRule
{
public:
    explicit MediaSourceTypeFilterRule(bool hidden);

    FilterRule* Clone() const override { return new MediaSourceTypeFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
