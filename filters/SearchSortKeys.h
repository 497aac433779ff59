#ifndef VEX_FILTERS_SEARCHSORTKEYS_H
#define VEX_FILTERS_SEARCHSORTKEYS_H

#include "core/PropertyValue.h"
#include "filters/SearchSortKey.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class DatabaseRecord;

// The keys of one sort: each record's value of the sort property fetched
// once (as GetPropertyWithoutAccents answers it) and its texts folded into
// one store of bytes shared by all the keys, so that fetching allocates
// nothing per record and the keys stay small. The keys point into the
// store: they are valid while this object lives and is not fetched again.
class SearchSortKeys
{
public:
    SearchSortKeys() = default;
    SearchSortKeys(const SearchSortKeys&) = delete;
    SearchSortKeys& operator=(const SearchSortKeys&) = delete;

    // Replaces the keys by those of the records (null ones have no value).
    void Fetch(const DatabaseRecord* const* records, size_t count, uint32_t property);

    size_t GetCount() const { return m_keys.size(); }
    const SearchSortKey& operator[](size_t index) const { return m_keys[index]; }
    const std::vector<SearchSortKey>& GetKeys() const { return m_keys; }
    // The keys to reorder in place (their places tell their records).
    std::vector<SearchSortKey>& GetKeys() { return m_keys; }

private:
    void FetchOne(const DatabaseRecord* record, uint32_t property, SearchSortKey& key);
    // Folds the text into the store; the key keeps where it starts until
    // the store stops growing.
    void StoreText(const wxString& text, SearchSortKey& key);

    // Room for size more bytes in the store.
    char* ReserveStore(size_t size);

    std::vector<SearchSortKey> m_keys;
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
    // Reused for every record, so that their texts reuse one room.
    PropertyValue m_value;
    wxString m_name;
};

#endif
