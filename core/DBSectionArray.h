#ifndef VEX_CORE_DBSECTIONARRAY_H
#define VEX_CORE_DBSECTIONARRAY_H

#include "core/DatabaseRecordSection.h"

#include <cstddef>
#include <memory>
#include <vector>

class DatabaseRecord;

// The sections of one record, in tree order. An entry is a plain section or
// a nested list (a group) carrying the sections of another record, as a club
// lists those of its other teams. The list owns its entries.
class DBSectionArray : public DatabaseRecordSection
{
public:
    explicit DBSectionArray(DatabaseRecord* record) : m_record(record) {}

    bool IsGroup() const override { return true; }

    // Appends a section or a group and takes ownership of it.
    void Add(DatabaseRecordSection* section);
    size_t GetCount() const { return m_sections.size(); }
    // The entry at index, or null past the end.
    DatabaseRecordSection* GetAt(size_t index) const
    {
        return index < m_sections.size() ? m_sections[index].get() : nullptr;
    }

    DatabaseRecord* GetRecord() const { return m_record; }
    void SetRecord(DatabaseRecord* record) { m_record = record; }

    // Deletes every entry, groups with their own entries.
    void DeleteAll() { m_sections.clear(); }

private:
    std::vector<std::unique_ptr<DatabaseRecordSection>> m_sections;
    DatabaseRecord* m_record;
};

#endif
