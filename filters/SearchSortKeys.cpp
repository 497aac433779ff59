#include "filters/SearchSortKeys.h"

#include "core/DatabaseTables.h"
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
    DatabaseTables::Get();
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

void SearchSortKeys::Sort(bool descending)
{
    if (descending)
        SortInRuns([](const SearchSortKey& a, const SearchSortKey& b) { return a.Compare(b) > 0; });
    else
        SortInRuns([](const SearchSortKey& a, const SearchSortKey& b) { return a.Compare(b) < 0; });
}

// Each run is sorted stably, then neighbouring runs are merged, twice as
// long at each round, until one is left. A merge takes the left run's key
// first when two are equal, so equal keys keep their order.
template <class Before> void SearchSortKeys::SortInRuns(Before before)
{
    const size_t count = m_keys.size();
    if (count <= kRunLength) {
        std::stable_sort(m_keys.begin(), m_keys.end(), before);
        return;
    }
    const size_t runs = (count + kRunLength - 1) / kRunLength;
    SearchSortKey* const keys = m_keys.data();
    vex::ParallelFor(
        runs, 1,
        [&](size_t run) {
            SearchSortKey* const first = keys + run * kRunLength;
            std::stable_sort(first, keys + std::min(count, (run + 1) * kRunLength), before);
        },
        nullptr);
    std::vector<SearchSortKey> merged(count);
    SearchSortKey* from = keys;
    SearchSortKey* to = merged.data();
    for (size_t width = kRunLength; width < count; width *= 2) {
        vex::ParallelFor(
            (count + 2 * width - 1) / (2 * width), 1,
            [&](size_t pair) {
                const size_t left = pair * 2 * width;
                const size_t middle = std::min(count, left + width);
                const size_t end = std::min(count, left + 2 * width);
                std::merge(from + left, from + middle, from + middle, from + end, to + left, before);
            },
            nullptr);
        std::swap(from, to);
    }
    if (from != keys)
        m_keys.swap(merged);
}
