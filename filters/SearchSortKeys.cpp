#include "filters/SearchSortKeys.h"

#include "core/Database.h"
#include "core/ParallelFor.h"
#include "core/Translate.h"
#include "filters/SortKeyFetcher.h"

#include <algorithm>
#include <thread>

SearchSortKeys::SearchSortKeys() = default;

SearchSortKeys::~SearchSortKeys() = default;

// A record's properties read the record and what it refers to and change
// nothing, so runs of records are fetched on several threads at once. Kept
// off the helper threads: making the Database, if it is not yet (names are
// shown in its selected language), texts that want a translation (fetched
// again here, as wxGetTranslation keeps state per thread), and the names of
// records that are values (a person's club), fetched here once per record
// named for all the runs.
void SearchSortKeys::Fetch(const DatabaseRecord* const* records, size_t count, uint32_t property)
{
    m_keys.resize(count);
    const size_t runs = std::max<size_t>(1, (count + kRunLength - 1) / kRunLength);
    m_fetchers.resize(runs == 1 ? 1 : runs + 1);
    for (std::unique_ptr<SortKeyFetcher>& fetcher : m_fetchers) {
        if (!fetcher)
            fetcher.reset(new SortKeyFetcher);
    }
    SearchSortKey* const keys = m_keys.data();
    if (runs == 1) {
        m_fetchers[0]->FetchRun(records, 0, count, property, keys, false, nullptr);
        m_fetchers[0]->PointIntoStore(keys, 0, count);
        return;
    }
    Database::Get();
    const std::thread::id caller = std::this_thread::get_id();
    vex::ParallelFor(
        runs, 1,
        [&](size_t run) {
            const size_t first = run * kRunLength;
            const size_t last = std::min(count, first + kRunLength);
            if (std::this_thread::get_id() == caller) {
                m_fetchers[run]->FetchRun(records, first, last, property, keys, true, nullptr);
                return;
            }
            vex::UntranslatedScope untranslated;
            m_fetchers[run]->FetchRun(records, first, last, property, keys, true, &untranslated);
        },
        nullptr);
    SortKeyFetcher& names = *m_fetchers[runs];
    names.Clear();
    for (size_t run = 0; run < runs; ++run) {
        m_fetchers[run]->FetchNoted(records, property, keys);
        names.NameRecords(m_fetchers[run]->GetUnnamed(), keys);
    }
    for (size_t run = 0; run < runs; ++run) {
        const size_t first = run * kRunLength;
        m_fetchers[run]->PointIntoStore(keys, first, std::min(count, first + kRunLength));
        names.PointIntoStore(keys, m_fetchers[run]->GetUnnamed());
    }
}
