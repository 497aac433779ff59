#ifndef VEX_FILTERS_PROPERTYFILTERRULE_H
#define VEX_FILTERS_PROPERTYFILTERRULE_H

#include "filters/MinMaxFilterRule.h"

#include <wx/string.h>

#include <cstdint>

// A range over a record property taken as an integer. A record without the
// property is refused while the rule is active.
class PropertyFilterRule : public MinMaxFilterRule
{
public:
    PropertyFilterRule(uint32_t code, const wxString& label, int32_t lowest, int32_t highest, bool hidden)
        : MinMaxFilterRule(lowest, highest, hidden), m_code(code), m_label(label)
    {
    }

    bool Matches(const DatabaseRecord* record) const override;
    FilterRule* Clone() const override { return new PropertyFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

    uint32_t GetPropertyCode() const { return m_code; }

private:
    uint32_t m_code;
    wxString m_label;
};

#endif
