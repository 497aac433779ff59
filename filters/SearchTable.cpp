#include "filters/SearchTable.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBRecordArray.h"
#include "core/DatabaseProgress.h"
#include "core/DatabaseRecord.h"
#include "filters/Filter.h"
#include "filters/FilterRule.h"

#include <wx/intl.h>

#include <cstdint>
#include <vector>

namespace {
constexpr uint32_t kPrefetchDistance = 16;
}

namespace vex {

void SearchTable(const BaseDatabaseTable& table, const Filter& fixedFilter, const Filter& searchFilter,
                 DBRecordArray& results, DatabaseProgress* progress)
{
    results.Clear();
    const uint32_t count = table.GetCount();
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
            const char* ahead =
                reinterpret_cast<const char*>(table.GetRecord(static_cast<int32_t>(i + kPrefetchDistance)));
            if (ahead != nullptr) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
                __builtin_prefetch(ahead + 128);
                __builtin_prefetch(ahead + 192);
            }
        }
        DatabaseRecord* record = table.GetRecord(static_cast<int32_t>(i));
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

} // namespace vex
