#ifndef VEX_FILTERS_SORTKEYFETCHER_H
#define VEX_FILTERS_SORTKEYFETCHER_H

#include "core/PropertyValue.h"
#include "filters/SearchSortKey.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class DatabaseRecord;

namespace vex {
class UntranslatedScope;
}

// Fetches sort keys into a store of text bytes of its own, so that runs of
// records can be fetched on several threads at once, each by a fetcher of
// its own. A key's text is kept as an offset into the store while the
// store grows; PointIntoStore then makes it a pointer.
//
// When runs are fetched apart, a key whose value is a record is left
// unnamed: the run lists it (GetUnnamed), and one fetcher then names all
// the runs' records (NameRecords), each record named by many (a club by its
// players) fetched and folded once for the whole sort.
class SortKeyFetcher
{
public:
    // A key waiting for the name of its value's record: its place and the
    // record.
    using Unnamed = std::pair<size_t, const DatabaseRecord*>;

    SortKeyFetcher() = default;
    SortKeyFetcher(const SortKeyFetcher&) = delete;
    SortKeyFetcher& operator=(const SortKeyFetcher&) = delete;

    // Fetches the keys of records [first, last) into keys[first, last),
    // each carrying its place; names the records of record values too
    // unless leaveUnnamed. Within an untranslated scope (on a helper
    // thread), a key whose value wanted a translation is noted instead of
    // trusted: FetchNoted, on a thread that translates, fetches it again.
    void FetchRun(const DatabaseRecord* const* records, size_t first, size_t last, uint32_t property,
                  SearchSortKey* keys, bool leaveUnnamed, vex::UntranslatedScope* scope);
    void FetchNoted(const DatabaseRecord* const* records, uint32_t property, SearchSortKey* keys);
    const std::vector<Unnamed>& GetUnnamed() const { return m_unnamed; }
    // Forgets the keys fetched and the names stored.
    void Clear();
    // Names the records of keys another fetcher left unnamed, into this
    // fetcher's store.
    void NameRecords(const std::vector<Unnamed>& unnamed, SearchSortKey* keys);
    // Makes the texts of keys[first, last) that lie in this store point
    // into it (not the keys left unnamed); the store must not grow again
    // while they are used.
    void PointIntoStore(SearchSortKey* keys, size_t first, size_t last) const;
    // The same for keys this fetcher named for another.
    void PointIntoStore(SearchSortKey* keys, const std::vector<Unnamed>& named) const;

private:
    void FetchOne(const DatabaseRecord* record, uint32_t property, SearchSortKey& key);
    void NameRecord(const DatabaseRecord* named, SearchSortKey& key);
    // Folds the text into the store; the key keeps where it starts.
    void StoreText(const wxString& text, SearchSortKey& key);
    // Room for size more bytes in the store.
    char* ReserveStore(size_t size);

    std::unique_ptr<char[]> m_store;
    size_t m_storeUsed = 0;
    size_t m_storeSize = 0;
    // Where the name of each record named so far lies in the store.
    struct StoredText
    {
        int64_t start;
        uint32_t length;
    };
    std::unordered_map<const DatabaseRecord*, StoredText> m_namedTexts;
    bool m_leaveUnnamed = false;
    std::vector<Unnamed> m_unnamed;
    // The places of the keys that wanted a translation.
    std::vector<size_t> m_noted;
    // Reused for every record, so that their texts reuse one room.
    PropertyValue m_value;
    wxString m_name;
};

#endif
