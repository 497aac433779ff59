#ifndef VEX_CORE_DBRECORDARRAY_H
#define VEX_CORE_DBRECORDARRAY_H

#include <algorithm>
#include <cstddef>
#include <vector>

class DatabaseRecord;

// An ordered list of records of any kind that owns none of them: search
// results, the recent items and other record lists of the editor.
class DBRecordArray
{
public:
    DBRecordArray() = default;

    size_t GetCount() const { return m_records.size(); }
    // The record at index, or null past the end.
    DatabaseRecord* GetAt(size_t index) const
    {
        return index < m_records.size() ? m_records[index] : nullptr;
    }
    // The position of the record's first occurrence, or -1.
    int Index(const DatabaseRecord* record) const
    {
        auto it = std::find(m_records.begin(), m_records.end(), record);
        return it == m_records.end() ? -1 : static_cast<int>(it - m_records.begin());
    }
    // Appends; with onlyIfAbsent nothing is added for a listed record (false).
    bool Add(DatabaseRecord* record, bool onlyIfAbsent = false)
    {
        if (onlyIfAbsent && Index(record) >= 0)
            return false;
        m_records.push_back(record);
        return true;
    }
    // Removes the first occurrence, if listed.
    void Remove(const DatabaseRecord* record)
    {
        auto it = std::find(m_records.begin(), m_records.end(), record);
        if (it != m_records.end())
            m_records.erase(it);
    }
    void Clear() { m_records.clear(); }

private:
    std::vector<DatabaseRecord*> m_records;
};

#endif
