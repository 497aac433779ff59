/*
 * Reads a property by its code and range-checks it as an integer; a null record is refused before
 * GetProperty is called.
 */
#include "filters/PropertyFilterRule.h"

#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"

bool PropertyFilterRule::Matches(const DatabaseRecord* record) const
{
    PropertyValue value;
    if (record == nullptr || !record->GetProperty(m_code, value))
        return false;
    return InRange(value.AsInt());
}

bool PropertyFilterRule::GetLabel(wxString& label) const
{
    label = m_label;
    return true;
}
