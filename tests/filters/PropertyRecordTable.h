/*
 * Gives each new record the table's current count as its unique ID, so IDs run 0, 1, 2 in order of
 * adding.
 */
#ifndef VEX_TESTS_FILTERS_PROPERTYRECORDTABLE_H
#define VEX_TESTS_FILTERS_PROPERTYRECORDTABLE_H

#include "core/DatabaseTable.h"
#include "PropertyRecord.h"

// A table of test records for searches.
class PropertyRecordTable : public DatabaseTable<PropertyRecord>
{
public:
    PropertyRecordTable() : DatabaseTable<PropertyRecord>(TableTraits{}) {}

    PropertyRecord* Add(const wxString& name)
    {
        auto* record = new PropertyRecord(name);
        // Must be read before AddRecord, or IDs would start at 1.
        record->SetUniqueID(static_cast<int32_t>(GetCount()));
        AddRecord(record);
        return record;
    }
};

#endif
