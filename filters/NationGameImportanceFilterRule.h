#ifndef VEX_FILTERS_NATIONGAMEIMPORTANCEFILTERRULE_H
#define VEX_FILTERS_NATIONGAMEIMPORTANCEFILTERRULE_H

#include "filters/RecordByteListRule.h"

// The importance of the game in a nation; a team owned by a nation is
// tested by its nation.
class NationGameImportanceFilterRule : public RecordByteListRule
{
public:
    explicit NationGameImportanceFilterRule(bool hidden);

    FilterRule* Clone() const override { return new NationGameImportanceFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;
};

#endif
