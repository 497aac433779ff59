/*
 * Compares one record property, read as a boolean, with the check box; a null record or a missing
 * property fails whatever the setting.
 */
#include "filters/BooleanPropertyFilterRule.h"

#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"

bool BooleanPropertyFilterRule::Matches(const DatabaseRecord* record) const
{
    PropertyValue value;
    if (record == nullptr || !record->GetProperty(m_code, value))
        return false;
    return MatchesValue(value.AsBool());
}

bool BooleanPropertyFilterRule::GetLabel(wxString& label) const
{
    label = m_label;
    return true;
}
