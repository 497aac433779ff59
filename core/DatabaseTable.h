#ifndef VEX_CORE_DATABASETABLE_H
#define VEX_CORE_DATABASETABLE_H

#include "core/BaseDatabaseTable.h"
#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseProgress.h"
#include "core/DatabaseRecord.h"
#include "core/LanguageSection.h"
#include "core/LinkUpEach.h"
#include "core/UniqueIdMap.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace vex {
namespace detail {

// A record class that holds several classes on file (people, teams) has a
// static Create(kind) factory; every other class is built by its default
// constructor whatever the kind byte says.
template <class T, class = void> struct HasKindFactory : std::false_type
{
};
template <class T>
struct HasKindFactory<T, std::void_t<decltype(T::Create(static_cast<uint8_t>(0)))>> : std::true_type
{
};

} // namespace detail
} // namespace vex

// Every record of one record class T, in table order, with a map from
// unique ID to record. The table owns its records.
template <class T> class DatabaseTable : public BaseDatabaseTable
{
public:
    using RecordType = T;
    // A three-way comparison: negative, zero or positive.
    using Comparison = int (*)(const T* a, const T* b);

    explicit DatabaseTable(const TableTraits& traits) : BaseDatabaseTable(traits) {}
    ~DatabaseTable() override { Clear(); }

    bool Load(BufferedDataInputStream& stream, DatabaseProgress* progress) override
    {
        int32_t count = 0;
        return stream.ReadInt32(count) && LoadRecords(stream, count, progress, false);
    }

    bool Save(BufferedDataOutputStream& stream, DatabaseProgress* progress) override
    {
        const int32_t count = static_cast<int32_t>(GetCount());
        return stream.WriteInt32(count) && SaveRecords(stream, count, progress, false);
    }

    uint32_t GetCount() const override { return static_cast<uint32_t>(m_records.size()); }
    DatabaseRecord* GetRecord(int32_t position) const override { return GetAt(position); }
    DatabaseRecord* FindRecordByID(int32_t uniqueId) const override { return FindByID(uniqueId); }

    // The record at position; null outside the table or for an empty slot.
    T* GetAt(int32_t position) const
    {
        if (position < 0 || static_cast<size_t>(position) >= m_records.size())
            return nullptr;
        return m_records[static_cast<size_t>(position)];
    }

    // Safe on several threads at once while no record comes or goes (the
    // people link up on every core): the first search fills the map under
    // a lock, the others wait for it and then only read.
    T* FindByID(int32_t uniqueId) const
    {
        if (m_byIdPending.load(std::memory_order_acquire))
            EnterAllByIdOnce();
        return m_byId.Find(uniqueId);
    }

    // Reads count records. The plain form appends them; the indexed form
    // (the people of people_db.dat) puts each at the index written before it.
    bool LoadRecords(BufferedDataInputStream& stream, int32_t count, DatabaseProgress* progress,
                     bool indexed);
    // Writes the first count records.
    bool SaveRecords(BufferedDataOutputStream& stream, int32_t count, DatabaseProgress* progress,
                     bool indexed);

    // The record factory used while loading: null for a kind the table
    // cannot hold, which fails the load.
    T* CreateRecord(uint8_t kind) const
    {
        if constexpr (vex::detail::HasKindFactory<T>::value)
            return T::Create(kind);
        else
            return (static_cast<void>(kind), new T);
    }

    // Appends a record and enters it under its unique ID. A null record or
    // one that a table already holds changes nothing.
    void AddRecord(T* record);
    // Takes a record the table holds out of it and deletes it; anything
    // else (null, another table's record) changes nothing.
    void RemoveRecord(T* record);

    void Clear() override
    {
        for (T* record : m_records)
            delete record;
        std::vector<T*>().swap(m_records);
        m_byId.Clear();
        m_byIdPending = false;
        m_sharedIds = 0;
    }

    void SetIndices(DatabaseProgress* progress) override
    {
        const int32_t count = static_cast<int32_t>(m_records.size());
        if (progress != nullptr)
            progress->BeginPart(count);
        for (int32_t i = 0; i < count; ++i) {
            if (T* record = m_records[static_cast<size_t>(i)])
                record->SetTableIndex(i);
            if (progress != nullptr)
                progress->StepPart();
        }
    }

    // Sorts the records; records that compare equal come out in no defined
    // order. Then renumbers them when asked.
    void Sort(Comparison compare, bool renumber, DatabaseProgress* progress)
    {
        // Which of several records sharing an ID is found stays the one
        // entered last, not the one that sorts last.
        if (m_byIdPending)
            EnterAllById();
        // A merge sort stays inside the array even if a comparison does not
        // give a strict order.
        std::stable_sort(m_records.begin(), m_records.end(),
                         [compare](const T* a, const T* b) { return compare(a, b) < 0; });
        if (renumber)
            SetIndices(progress);
    }

    // Sorts by a number computed once per record, smaller first; records
    // with equal numbers keep their order. The order of Sort with a
    // comparison of those numbers, without the n log n calls.
    void SortByKey(uint64_t (*key)(const T* record))
    {
        std::vector<std::pair<uint64_t, T*>> keyed;
        keyed.reserve(m_records.size());
        for (T* record : m_records)
            keyed.emplace_back(record != nullptr ? key(record) : 0, record);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            m_records[i] = keyed[i].second;
    }

    // A record class with per-language entries reads and writes its own
    // section; any other keeps the base's empty one.
    bool ReadLanguageEntries(BufferedDataInputStream& stream, Language* language) override
    {
        if constexpr (vex::HasLanguageEntries<T>::value)
            return vex::ReadLanguageSection(*this, stream, language);
        else
            return BaseDatabaseTable::ReadLanguageEntries(stream, language);
    }
    bool WriteLanguageEntries(BufferedDataOutputStream& stream, Language* language) override
    {
        if constexpr (vex::HasLanguageEntries<T>::value)
            return vex::WriteLanguageSection(*this, stream, language);
        else
            return BaseDatabaseTable::WriteLanguageEntries(stream, language);
    }
    bool ReadKeptLanguageEntries(BufferedDataInputStream& stream, KeptLanguageSection& kept) override
    {
        if constexpr (vex::HasLanguageEntries<T>::value)
            return vex::ReadKeptLanguageSection(*this, stream, kept);
        else
            return BaseDatabaseTable::ReadKeptLanguageEntries(stream, kept);
    }
    bool WriteKeptLanguageEntries(BufferedDataOutputStream& stream, const KeptLanguageSection& kept) override
    {
        if constexpr (vex::HasLanguageEntries<T>::value)
            return vex::WriteKeptLanguageSection(*this, stream, kept);
        else
            return BaseDatabaseTable::WriteKeptLanguageEntries(stream, kept);
    }

    void ResolvePointers(DatabaseTables& database, DatabaseProgress* progress) override
    {
        vex::LinkUpEach(m_records.size(), [this](size_t i) { return m_records[i]; }, database, progress);
    }

private:
    // Room reserved before reading: a count on file is untrusted, so only
    // this much is reserved up front and the rest grows as records arrive.
    static constexpr int32_t kMaxReserve = 1 << 16;

    // Files every record under its unique ID, in table order, with the map
    // sized once for all of them. Loaded records wait for this until the
    // first search by ID: many tables are never searched that way, and a
    // map built record by record while reading would grow again and again.
    void EnterAllById() const
    {
        m_byId.Clear();
        m_sharedIds = 0;
        m_byId.Reserve(m_records.size());
        for (T* record : m_records)
            EnterById(record);
        m_byIdPending = false;
    }

    void EnterAllByIdOnce() const
    {
        const std::lock_guard<std::mutex> lock(m_byIdMutex);
        if (m_byIdPending.load(std::memory_order_relaxed))
            EnterAllById();
    }

    // Append count records in arrival order.
    bool ReadPlain(BufferedDataInputStream& stream, int32_t count, DatabaseProgress* progress);
    bool ReadIndexed(BufferedDataInputStream& stream, int32_t count, DatabaseProgress* progress);
    // Puts the records from position first on at their table indices.
    bool PlaceByIndex(size_t first, int32_t count);
    // Reads one kind byte and body; null when either fails.
    T* ReadRecord(BufferedDataInputStream& stream) const;

    // Files the record under its unique ID; a later record with the same ID
    // takes the entry over, which is counted so that a removal knows whether
    // it must look for another holder of the ID.
    void EnterById(T* record) const
    {
        if (m_byId.Insert(record->GetUniqueID(), record) != nullptr)
            ++m_sharedIds;
    }

    std::vector<T*> m_records;
    // Until m_byIdPending clears, the map lacks records; while it is set the
    // records' table order is their order of entry, so that a record entered
    // later still takes a shared ID over from an earlier one.
    mutable UniqueIdMap<T> m_byId;
    mutable std::atomic<bool> m_byIdPending{false};
    mutable std::mutex m_byIdMutex;
    mutable size_t m_sharedIds = 0; // IDs entered while another record held them
};

template <class T>
bool DatabaseTable<T>::LoadRecords(BufferedDataInputStream& stream, int32_t count,
                                   DatabaseProgress* progress, bool indexed)
{
    if (count < 0)
        return false;
    if (progress != nullptr)
        progress->BeginPart(count);
    const size_t reserve = static_cast<size_t>(std::min(count, kMaxReserve));
    m_records.reserve(m_records.size() + reserve);
    // The map is filled later, sized by what the input actually held; a
    // load that fails halfway still finds what it read.
    const size_t first = m_records.size();
    const bool read = indexed ? ReadIndexed(stream, count, progress) : ReadPlain(stream, count, progress);
    m_byIdPending = m_byIdPending || m_records.size() > first;
    if (!read || !indexed)
        return read;
    // Placing reorders the records: the ones that arrived later must still
    // hold the IDs they share.
    if (m_byIdPending)
        EnterAllById();
    return PlaceByIndex(first, count);
}

template <class T> T* DatabaseTable<T>::ReadRecord(BufferedDataInputStream& stream) const
{
    uint8_t kind = 0;
    if (!stream.ReadUInt8(kind))
        return nullptr;
    T* record = CreateRecord(kind);
    if (record != nullptr && !record->Read(stream)) {
        delete record;
        record = nullptr;
    }
    return record;
}

template <class T>
bool DatabaseTable<T>::ReadPlain(BufferedDataInputStream& stream, int32_t count, DatabaseProgress* progress)
{
    for (int32_t i = 0; i < count; ++i) {
        T* record = ReadRecord(stream);
        if (record == nullptr)
            return false;
        m_records.push_back(record);
        record->m_inTable = true;
        if (progress != nullptr)
            progress->SetPartValue(i + 1);
    }
    return true;
}

// The records arrive in any order, each after the index it belongs at. They
// are kept in arrival order until all count have been read, and only then
// placed, so that a hostile count or index never sizes the array beyond the
// records the input actually held.
template <class T>
bool DatabaseTable<T>::ReadIndexed(BufferedDataInputStream& stream, int32_t count, DatabaseProgress* progress)
{
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = -1;
        if (!stream.ReadInt32(index))
            return false;
        T* record = ReadRecord(stream);
        if (record == nullptr)
            return false;
        if (index < 0 || index >= count || record->GetTableIndex() != index) {
            delete record;
            return false;
        }
        m_records.push_back(record);
        record->m_inTable = true;
        if (progress != nullptr)
            progress->SetPartValue(i + 1);
    }
    return true;
}

// Every index lies in 0..count-1, so the records fill the slots exactly
// unless two share an index.
template <class T> bool DatabaseTable<T>::PlaceByIndex(size_t first, int32_t count)
{
    std::vector<T*> placed(first + static_cast<size_t>(count), nullptr);
    std::copy(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(first), placed.begin());
    for (size_t i = first; i < m_records.size(); ++i) {
        T*& slot = placed[first + static_cast<size_t>(m_records[i]->GetTableIndex())];
        if (slot != nullptr)
            return false;
        slot = m_records[i];
    }
    m_records.swap(placed);
    return true;
}

template <class T>
bool DatabaseTable<T>::SaveRecords(BufferedDataOutputStream& stream, int32_t count,
                                   DatabaseProgress* progress, bool indexed)
{
    if (progress != nullptr)
        progress->BeginPart(count);
    for (int32_t i = 0; i < count; ++i) {
        T* record = GetAt(i);
        if (record == nullptr)
            return false;
        if (indexed && !stream.WriteInt32(record->GetTableIndex()))
            return false;
        if (!stream.WriteUInt8(static_cast<uint8_t>(record->GetStreamKind())) || !record->Write(stream))
            return false;
        if (progress != nullptr)
            progress->SetPartValue(i + 1);
    }
    return true;
}

template <class T> void DatabaseTable<T>::AddRecord(T* record)
{
    if (record == nullptr || record->m_inTable)
        return;
    m_records.push_back(record);
    if (!m_byIdPending)
        EnterById(record);
    record->m_inTable = true;
}

template <class T> void DatabaseTable<T>::RemoveRecord(T* record)
{
    if (record == nullptr)
        return;
    // From the end: a record removed soon after it was added (a part the
    // next setter replaces) is found and erased without walking the table.
    auto found = std::find(m_records.rbegin(), m_records.rend(), record);
    if (found == m_records.rend())
        return;
    m_records.erase(std::next(found).base());
    const int32_t id = record->GetUniqueID();
    if (!m_byIdPending && m_byId.Find(id) == record) {
        m_byId.Erase(id);
        // Another record with the same ID stays findable: the last one held.
        for (auto other = m_records.rbegin(); m_sharedIds > 0 && other != m_records.rend(); ++other) {
            if (*other != nullptr && (*other)->GetUniqueID() == id) {
                m_byId.Insert(id, *other);
                break;
            }
        }
    }
    delete record;
}

#endif
