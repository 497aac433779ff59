#ifndef VEX_DATABASE_DATABASECREATE_H
#define VEX_DATABASE_DATABASECREATE_H

// The Database's template operations for making records, kept apart from
// Database.h because they need the language index in full.

#include "database/Database.h"
#include "world/LanguageIndexArray.h"

template <class Record> void Database::AddLanguageEntries(Record* record)
{
    for (size_t i = 0; i < m_languageIndex->GetCount(); ++i) {
        LanguageIndex* entry = m_languageIndex->GetAt(i);
        if (entry != nullptr && entry->GetLanguage() != nullptr)
            record->AddLanguage(entry->GetLanguage());
    }
}

template <class Table>
typename Table::RecordType* Database::CreateAndAddRecord(Table& table, bool withLanguages)
{
    using Record = typename Table::RecordType;
    if (withLanguages && !m_loadAllLanguages)
        return nullptr;
    Record* record = new Record;
    if (!record->CreateNew()) {
        delete record;
        return nullptr;
    }
    if (withLanguages)
        AddLanguageEntries(record);
    table.AddRecord(record);
    return record;
}

#endif
