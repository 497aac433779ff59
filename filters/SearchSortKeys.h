#ifndef VEX_FILTERS_SEARCHSORTKEYS_H
#define VEX_FILTERS_SEARCHSORTKEYS_H

#include "filters/SearchSortKey.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class DatabaseRecord;
class SortKeyFetcher;

// The keys of one sort: each record's value of the sort property fetched
// once (as GetPropertyWithoutAccents answers it) and its texts folded into
// stores of bytes shared by the keys, so that fetching allocates nothing
// per record and the keys stay small. Many records are fetched in runs on
// every core, each run into a store of its own; the keys are the same as
// one thread would make. The keys point into the stores: they are valid
// while this object lives and is not fetched again.
class SearchSortKeys
{
public:
    SearchSortKeys();
    ~SearchSortKeys();
    SearchSortKeys(const SearchSortKeys&) = delete;
    SearchSortKeys& operator=(const SearchSortKeys&) = delete;

    // Replaces the keys by those of the records (null ones have no value).
    void Fetch(const DatabaseRecord* const* records, size_t count, uint32_t property);

    size_t GetCount() const { return m_keys.size(); }
    const SearchSortKey& operator[](size_t index) const { return m_keys[index]; }
    const std::vector<SearchSortKey>& GetKeys() const { return m_keys; }
    // The keys to reorder in place (their places tell their records).
    std::vector<SearchSortKey>& GetKeys() { return m_keys; }
    // Orders the keys, smallest first or (descending) largest first; equal
    // keys keep their order of fetching in both directions. Many keys are
    // sorted in runs on every core and the runs then merged.
    void Sort(bool descending);

    // Records fetched in one run; fewer are fetched on the calling thread
    // alone. Short runs share the work out evenly between cores that other
    // work slows; each run fetches the names of the records its records
    // name (every player's club) once on its own.
    static constexpr size_t kRunLength = 8192;

private:
    template <class Before> void SortInRuns(Before before);

    std::vector<SearchSortKey> m_keys;
    std::vector<std::unique_ptr<SortKeyFetcher>> m_fetchers;
};

#endif
