#include "core/BaseDatabaseTable.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBRecordArray.h"
#include "core/DatabaseProgress.h"
#include "core/DatabaseRecord.h"
#include "filters/FilterRule.h"

#include <wx/intl.h>

#include <vector>

bool BaseDatabaseTable::Read(BufferedDataInputStream& stream)
{
    return Load(stream, nullptr);
}

bool BaseDatabaseTable::Write(BufferedDataOutputStream& stream)
{
    return Save(stream, nullptr);
}

bool BaseDatabaseTable::ReadLanguageEntries(BufferedDataInputStream& stream, Language*)
{
    int32_t count = -1;
    return stream.ReadInt32(count) && count == 0;
}

bool BaseDatabaseTable::WriteLanguageEntries(BufferedDataOutputStream& stream, Language*)
{
    return GetCount() == 0 && stream.WriteInt32(0);
}

bool BaseDatabaseTable::ReadKeptLanguageEntries(BufferedDataInputStream& stream, KeptLanguageSection&)
{
    return BaseDatabaseTable::ReadLanguageEntries(stream, nullptr);
}

bool BaseDatabaseTable::WriteKeptLanguageEntries(BufferedDataOutputStream& stream, const KeptLanguageSection&)
{
    return BaseDatabaseTable::WriteLanguageEntries(stream, nullptr);
}

Filter BaseDatabaseTable::GetDefaultFilter() const
{
    static const Filter empty;
    return empty;
}

namespace {
constexpr uint32_t kPrefetchDistance = 16;
}

void BaseDatabaseTable::Search(const Filter& fixedFilter, const Filter& searchFilter,
                               DBRecordArray& results, DatabaseProgress* progress) const
{
    results.Clear();
    const uint32_t count = GetCount();
    if (progress != nullptr) {
        progress->SetMessage(_("Searching"));
        progress->BeginPart(static_cast<int32_t>(count));
    }
    // The fixed filter's rules come first, so that the search filter is not
    // asked about a record the fixed one refuses.
    std::vector<const FilterRule*> rules;
    fixedFilter.CollectActiveRules(rules);
    searchFilter.CollectActiveRules(rules);
    // Found records are gathered where they cannot outgrow their room, then
    // copied once into results sized to them.
    std::vector<DatabaseRecord*> found;
    found.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count) {
            const char* ahead = reinterpret_cast<const char*>(GetRecord(static_cast<int32_t>(i + kPrefetchDistance)));
            if (ahead != nullptr) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
                __builtin_prefetch(ahead + 128);
                __builtin_prefetch(ahead + 192);
            }
        }
        DatabaseRecord* record = GetRecord(static_cast<int32_t>(i));
        if (record == nullptr || !record->IsSearchable())
            continue;
        bool accepted = true;
        for (size_t r = 0; r < rules.size() && accepted; ++r)
            accepted = rules[r]->Matches(record);
        if (accepted)
            found.push_back(record);
        if (progress != nullptr)
            progress->StepPart();
    }
    results.Reserve(found.size());
    for (DatabaseRecord* record : found)
        results.Add(record);
}
