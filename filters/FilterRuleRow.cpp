/*
 * Turns an array of rows into heap-allocated rules, one per row, and hands each to the filter,
 * which then owns it. Record rows first have their table looked up by record type.
 */
#include "filters/FilterRuleRow.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseTables.h"
#include "filters/BooleanPropertyFilterRule.h"
#include "filters/DBRecordPropertyFilterRule.h"
#include "filters/Filter.h"
#include "filters/PropertyFilterRule.h"

void AddFilterRuleRows(Filter& filter, const FilterRuleRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const FilterRuleRow& row = rows[i];
        switch (row.type) {
        case FilterRuleRow::kRange:
            filter.AddRule(new PropertyFilterRule(row.code, row.label, row.lowest, row.highest, false));
            break;
        case FilterRuleRow::kBoolean:
            filter.AddRule(new BooleanPropertyFilterRule(row.code, row.label, false));
            break;
        case FilterRuleRow::kRecord:
            // The table is resolved once, when the rule is built. Without a matching table the
            // rule is still added, holding a null table.
            filter.AddRule(new DBRecordPropertyFilterRule(row.code, row.label, GetSourceTable(row.tableType), false));
            break;
        // Rows of this type must carry a function; the other row helpers leave make null.
        case FilterRuleRow::kOwn: filter.AddRule(row.make()); break;
        }
    }
}

BaseDatabaseTable* GetSourceTable(int32_t recordType)
{
    for (BaseDatabaseTable* table : DatabaseTables::Get()->GetRecordTables()) {
        // The first table of the type wins.
        if (table->GetTableType() == recordType)
            return table;
    }
    return nullptr;
}
