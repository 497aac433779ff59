#ifndef VEX_CORE_DATABASERECORDARRAY_H
#define VEX_CORE_DATABASERECORDARRAY_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/CountedForm.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// References to records of kind T that other tables own. On file: the
// count as C, then per entry an int32, the record's table index (ById
// false) or unique ID (ById true), -1 for none. Entries hold the numbers
// read until LinkUp resolves them; an entry that names no record becomes
// null and stays in the list.
//
// A list can hold only as many entries as C counts. A list counted with a
// byte also takes the index of GetAt as a byte, as the file format does.
template <class T, class C, bool ById> class DatabaseRecordArray : public Streamable
{
public:
    DatabaseRecordArray() = default;
    DatabaseRecordArray(const DatabaseRecordArray& other) = default;
    ~DatabaseRecordArray() override = default;

    DatabaseRecordArray& operator=(const DatabaseRecordArray& other)
    {
        if (this != &other)
            m_entries = other.m_entries;
        return *this;
    }

    // Appends what is read to what the list holds.
    bool Read(BufferedDataInputStream& stream) override
    {
        size_t count = 0;
        if (!vex::ReadCount<C>(stream, count) || !vex::CountFits<C>(m_entries.size(), count))
            return false;
        m_entries.reserve(m_entries.size() + vex::ReserveForCount(count));
        for (size_t i = 0; i < count; ++i) {
            RecordRef<T> entry;
            if (!entry.Read(stream))
                return false;
            m_entries.push_back(entry);
        }
        return true;
    }

    bool Write(BufferedDataOutputStream& stream) override
    {
        if (!vex::WriteCount<C>(stream, m_entries.size()))
            return false;
        for (const RecordRef<T>& entry : m_entries) {
            if (!(ById ? entry.WriteUniqueId(stream) : entry.WriteIndex(stream)))
                return false;
        }
        return true;
    }

    // Resolves every entry read as a number against the table of T: by
    // position or by unique ID, as the list stores them.
    template <class Table> void LinkUp(const Table& table)
    {
        for (RecordRef<T>& entry : m_entries) {
            if (ById)
                entry.LinkById(table);
            else
                entry.LinkByIndex(table);
        }
    }

    size_t GetCount() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    // The record at index; null past the end and for an unresolved entry.
    T* GetAt(size_t index) const
    {
        const size_t at = TakeIndex(index);
        return at < m_entries.size() ? m_entries[at].Get() : nullptr;
    }
    // The position of the record's first occurrence, or -1.
    int Index(const T* record) const
    {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (!m_entries[i].IsPending() && m_entries[i].Get() == record)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Appends the record (null allowed). False, adding nothing, when
    // onlyIfAbsent is set and the record is listed, or when the count on
    // file could not hold another entry.
    bool Add(T* record, bool onlyIfAbsent = false)
    {
        if (onlyIfAbsent && Index(record) >= 0)
            return false;
        if (!vex::CountFits<C>(m_entries.size(), 1))
            return false;
        m_entries.emplace_back(record);
        return true;
    }
    // Removes the first occurrence, if listed.
    void Remove(const T* record)
    {
        const int at = Index(record);
        if (at >= 0)
            m_entries.erase(m_entries.begin() + at);
    }
    void RemoveAt(size_t index)
    {
        if (index < m_entries.size())
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { m_entries.clear(); }
    // Makes room for count entries in all, so that adding up to them never
    // reallocates.
    void Reserve(size_t count) { m_entries.reserve(count); }

    // Reorders the entries by a three-way comparison of two records
    // (negative: the first sorts first). Equal entries keep their order.
    template <class Compare> void Sort(Compare compare)
    {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [&compare](const RecordRef<T>& a, const RecordRef<T>& b) {
                             return compare(a.Get(), b.Get()) < 0;
                         });
    }

private:
    static size_t TakeIndex(size_t index)
    {
        return sizeof(C) == 1 ? static_cast<uint8_t>(index) : index;
    }

    std::vector<RecordRef<T>> m_entries;
};

#endif
