#ifndef VEX_FILTERS_SORTKEYFETCHER_H
#define VEX_FILTERS_SORTKEYFETCHER_H

#include "core/PropertyValue.h"
#include "filters/SearchSortKey.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class DatabaseRecord;

namespace vex {
class UntranslatedScope;
}

// Fetches the sort keys of one run of records into a store of text bytes
// of its own, so that runs can be fetched on several threads at once. A
// key's text is kept as an offset into the store until the run is done
// (the store grows while it is fetched); PointIntoStore then makes it a
// pointer.
class SortKeyFetcher
{
public:
    SortKeyFetcher() = default;
    SortKeyFetcher(const SortKeyFetcher&) = delete;
    SortKeyFetcher& operator=(const SortKeyFetcher&) = delete;

    // Fetches the keys of records [first, last) into keys[first, last),
    // each carrying its place. Within an untranslated scope (on a helper
    // thread), a key whose value wanted a translation is noted instead of
    // trusted: FetchNoted, on a thread that translates, fetches it again.
    void FetchRun(const DatabaseRecord* const* records, size_t first, size_t last, uint32_t property,
                  SearchSortKey* keys, vex::UntranslatedScope* scope);
    void FetchNoted(const DatabaseRecord* const* records, uint32_t property, SearchSortKey* keys);
    // Makes the texts of keys[first, last) point into the store, which must
    // not grow again while they are used.
    void PointIntoStore(SearchSortKey* keys, size_t first, size_t last) const;

private:
    void FetchOne(const DatabaseRecord* record, uint32_t property, SearchSortKey& key,
                  const vex::UntranslatedScope* scope);
    // Folds the text into the store; the key keeps where it starts.
    void StoreText(const wxString& text, SearchSortKey& key);
    // Room for size more bytes in the store.
    char* ReserveStore(size_t size);

    std::unique_ptr<char[]> m_store;
    size_t m_storeUsed = 0;
    size_t m_storeSize = 0;
    // Where the name of each record named so far lies in the store: many
    // records name the same one (every player of a club), whose name is
    // then fetched and folded once.
    struct StoredText
    {
        int64_t start;
        uint32_t length;
    };
    std::unordered_map<const DatabaseRecord*, StoredText> m_namedTexts;
    // The places of the keys that wanted a translation.
    std::vector<size_t> m_noted;
    // Reused for every record, so that their texts reuse one room.
    PropertyValue m_value;
    wxString m_name;
};

#endif
