#ifndef VEX_FILTERS_STADIUMUSEDBYNATIONALTEAMFILTERRULE_H
#define VEX_FILTERS_STADIUMUSEDBYNATIONALTEAMFILTERRULE_H

#include "filters/RecordByteListRule.h"

#include <wx/string.h>

#include <cstdint>

// How much a nation's national team (selector 0) or under-21 team
// (selector 1) plays at a stadium.
class StadiumUsedByNationalTeamFilterRule : public RecordByteListRule
{
public:
    StadiumUsedByNationalTeamFilterRule(uint8_t selector, const wxString& label, bool hidden);

    FilterRule* Clone() const override { return new StadiumUsedByNationalTeamFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

    uint8_t GetSelector() const { return m_selector; }

protected:
    bool GetCode(const DatabaseRecord& record, int32_t& code) const override;

private:
    uint8_t m_selector;
    wxString m_label;
};

#endif
