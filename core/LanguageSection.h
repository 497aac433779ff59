#ifndef VEX_CORE_LANGUAGESECTION_H
#define VEX_CORE_LANGUAGESECTION_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/KeptLanguageBlock.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

class Language;

// One table's section of a language block of lang_db.dat: int32 count, then
// per record, in table order, its unique ID (int32) and the body of its
// entry for the block's language.
namespace vex {

// A record class whose names live in per-language entries: it can make a
// detached entry, append one for a language and find its entry for one.
template <class T, class = void> struct HasLanguageEntries : std::false_type
{
};
template <class T>
struct HasLanguageEntries<
    T, std::void_t<decltype(T::CreateLanguageEntry(static_cast<Language*>(nullptr))),
                   decltype(std::declval<T&>().AddLanguage(static_cast<Language*>(nullptr))),
                   decltype(std::declval<const T&>().FindLanguageEntry(static_cast<const Language*>(nullptr)))>>
    : std::true_type
{
};

// Every section read appends one entry to each record it lists, without
// looking for an entry the record already has. The data of an ID that no
// record has is read into a detached entry and dropped. A negative count
// fails.
template <class Table>
bool ReadLanguageSection(const Table& table, BufferedDataInputStream& stream, Language* language)
{
    using Record = typename Table::RecordType;
    int32_t count = 0;
    if (!stream.ReadInt32(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t uniqueId = -1;
        if (!stream.ReadInt32(uniqueId))
            return false;
        Record* record = table.FindByID(uniqueId);
        auto* entry = record != nullptr ? record->AddLanguage(language) : Record::CreateLanguageEntry(language);
        if (entry == nullptr)
            return false;
        const bool read = entry->Read(stream);
        if (record == nullptr)
            delete entry;
        if (!read)
            return false;
    }
    return true;
}

// A section of a block whose language is not in the database: each entry
// is read into a detached one and kept by its record's unique ID. The data
// of an ID that no record has is dropped, and of an ID listed twice the
// first is kept, as FindLanguageEntry would find it.
template <class Table>
bool ReadKeptLanguageSection(const Table& table, BufferedDataInputStream& stream, KeptLanguageSection& kept)
{
    using Record = typename Table::RecordType;
    int32_t count = 0;
    if (!stream.ReadInt32(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t uniqueId = -1;
        if (!stream.ReadInt32(uniqueId))
            return false;
        std::unique_ptr<LangDBRecord> entry(Record::CreateLanguageEntry(nullptr));
        if (entry == nullptr || !entry->Read(stream))
            return false;
        if (table.FindByID(uniqueId) != nullptr)
            kept.emplace(uniqueId, std::move(entry));
    }
    return true;
}

// Every record gets an entry in every block: one without an entry for the
// language is written with an empty one.
template <class Table>
bool WriteLanguageSection(const Table& table, BufferedDataOutputStream& stream, Language* language)
{
    using Record = typename Table::RecordType;
    const uint32_t count = table.GetCount();
    if (count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ||
        !stream.WriteInt32(static_cast<int32_t>(count)))
        return false;
    for (int32_t i = 0; i < static_cast<int32_t>(count); ++i) {
        Record* record = table.GetAt(i);
        if (record == nullptr || !stream.WriteInt32(record->GetUniqueID()))
            return false;
        auto* entry = record->FindLanguageEntry(language);
        const bool detached = entry == nullptr;
        if (detached)
            entry = Record::CreateLanguageEntry(language);
        const bool written = entry != nullptr && entry->Write(stream);
        if (detached)
            delete entry;
        if (!written)
            return false;
    }
    return true;
}

// Writes a kept section back for the records the table holds now.
template <class Table>
bool WriteKeptLanguageSection(const Table& table, BufferedDataOutputStream& stream, const KeptLanguageSection& kept)
{
    using Record = typename Table::RecordType;
    const uint32_t count = table.GetCount();
    if (count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ||
        !stream.WriteInt32(static_cast<int32_t>(count)))
        return false;
    for (int32_t i = 0; i < static_cast<int32_t>(count); ++i) {
        Record* record = table.GetAt(i);
        if (record == nullptr || !stream.WriteInt32(record->GetUniqueID()))
            return false;
        const auto found = kept.find(record->GetUniqueID());
        if (found != kept.end()) {
            if (!found->second->Write(stream))
                return false;
            continue;
        }
        std::unique_ptr<LangDBRecord> empty(Record::CreateLanguageEntry(nullptr));
        if (empty == nullptr || !empty->Write(stream))
            return false;
    }
    return true;
}

} // namespace vex

#endif
