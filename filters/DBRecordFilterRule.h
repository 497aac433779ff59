#ifndef VEX_FILTERS_DBRECORDFILTERRULE_H
#define VEX_FILTERS_DBRECORDFILTERRULE_H

#include "filters/FilterRule.h"

class BaseDatabaseTable;

// A record chosen from a table; active while one is chosen. Neither the
// table nor the record is owned: a record about to be deleted is taken out
// of every rule of every live search first.
class DBRecordFilterRule : public FilterRule
{
public:
    DBRecordFilterRule(BaseDatabaseTable* table, bool hidden) : FilterRule(hidden), m_table(table) {}

    void Reset() override { m_record = nullptr; }
    int GetKind() const override { return kRecordKind; }
    bool IsActive() const override { return m_record != nullptr; }

    // The table a record picker offers records from.
    BaseDatabaseTable* GetTable() const { return m_table; }
    void SetTable(BaseDatabaseTable* table) { m_table = table; }
    DatabaseRecord* GetRecord() const { return m_record; }
    // Null unselects.
    void SetRecord(DatabaseRecord* record) { m_record = record; }

private:
    BaseDatabaseTable* m_table;
    DatabaseRecord* m_record = nullptr;
};

#endif
