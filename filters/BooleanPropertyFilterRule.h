#ifndef VEX_FILTERS_BOOLEANPROPERTYFILTERRULE_H
#define VEX_FILTERS_BOOLEANPROPERTYFILTERRULE_H

#include "filters/BooleanFilterRule.h"

#include <wx/string.h>

#include <cstdint>

// A check box over a record property taken as a boolean. A record without
// the property is refused while the rule is active.
class BooleanPropertyFilterRule : public BooleanFilterRule
{
public:
    BooleanPropertyFilterRule(uint32_t code, const wxString& label, bool hidden)
        : BooleanFilterRule(hidden), m_code(code), m_label(label)
    {
    }

    bool Matches(const DatabaseRecord* record) const override;
    FilterRule* Clone() const override { return new BooleanPropertyFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

    uint32_t GetPropertyCode() const { return m_code; }

private:
    uint32_t m_code;
    wxString m_label;
};

#endif
