/*
 * Compares a record-valued property with the chosen record by pointer, so equal contents are not
 * enough.
 */
#include "filters/DBRecordPropertyFilterRule.h"

#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"

bool DBRecordPropertyFilterRule::Matches(const DatabaseRecord* record) const
{
    PropertyValue value;
    if (record == nullptr || !record->GetProperty(m_code, value))
        return false;
    // Filter calls this only while a record is chosen, as IsActive() is false otherwise.
    return value.GetRecord() == GetRecord();
}

bool DBRecordPropertyFilterRule::GetLabel(wxString& label) const
{
    label = m_label;
    return true;
}
