/*
 * Adapts a media source's period to the list rule base: the constructor fills the choices, and
 * GetCode() reads the record's code.
 */
#ifndef VEX_FILTERS_MEDIASOURCEPERIODFILTERRULE_H
#define VEX_FILTERS_MEDIASOURCEPERIODFILTERRULE_H

#include "filters/RecordByteListRule.h"

// How often a media source is published.
class MediaSourcePeriodFilterRule : public RecordByteListRule
{
public:
    explicit MediaSourcePeriodFilterRule(bool hidden);

    FilterRule* Clone() const override { return new MediaSourcePeriodFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    // False, with code untouched, for a record that is not a media source.
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
