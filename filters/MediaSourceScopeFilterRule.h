/*
 * Narrows RecordByteListRule to a single code per record, which GetCode writes to its out
 * parameter while the bool result travels apart from it.
 */
#ifndef VEX_FILTERS_MEDIASOURCESCOPEFILTERRULE_H
#define VEX_FILTERS_MEDIASOURCESCOPEFILTERRULE_H

#include "filters/RecordByteListRule.h"

// The scope of a media source.
class MediaSourceScopeFilterRule : public RecordByteListRule
{
public:
    explicit MediaSourceScopeFilterRule(bool hidden);

    FilterRule* Clone() const override { return new MediaSourceScopeFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
