/*
 * Ties a property code and a dialog label to the record choice kept by the base class. Matches()
 * reads the property by that code, while the table only supplies what a picker can offer.
 */
#ifndef VEX_FILTERS_DBRECORDPROPERTYFILTERRULE_H
#define VEX_FILTERS_DBRECORDPROPERTYFILTERRULE_H

#include "filters/DBRecordFilterRule.h"

#include <wx/string.h>

#include <cstdint>

// Accepts the records whose record-valued property is the selected record
// itself.
class DBRecordPropertyFilterRule : public DBRecordFilterRule
{
public:
    DBRecordPropertyFilterRule(uint32_t code, const wxString& label, BaseDatabaseTable* table, bool hidden)
        : DBRecordFilterRule(table, hidden), m_code(code), m_label(label)
    {
    }

    bool Matches(const DatabaseRecord* record) const override;
    // The copy points to the same table and chosen record, neither of which a rule owns.
    FilterRule* Clone() const override { return new DBRecordPropertyFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

    uint32_t GetPropertyCode() const { return m_code; }

private:
    uint32_t m_code;
    wxString m_label;
};

#endif
