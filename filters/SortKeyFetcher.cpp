/*
 * Turns one property of each record into a sort key: numbers and dates go into the key itself,
 * texts into a growing byte store that the key refers to by offset and length. FetchRun starts a
 * run afresh, FetchNoted repeats the keys that wanted a translation, and NameRecords fills in the
 * record names left open. PointIntoStore comes last, because growing the store moves its bytes and
 * would leave earlier pointers dangling.
 */
#include "filters/SortKeyFetcher.h"

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/TextFolding.h"
#include "core/Translate.h"

#include <algorithm>
#include <cstring>

namespace {

// Records are asked for their keys in results order, which is seldom the
// order they lie in memory: the ones a few places ahead are fetched into
// the cache while this one is read.
constexpr size_t kPrefetchDistance = 8;
// Room first made for the texts: most names are shorter.
constexpr size_t kTypicalTextBytes = 20;

} // namespace

void SortKeyFetcher::FetchRun(const DatabaseRecord* const* records, size_t first, size_t last, uint32_t property,
                              SearchSortKey* keys, bool leaveUnnamed, vex::UntranslatedScope* scope)
{
    // Clear also resets m_leaveUnnamed, so the flag has to be set after it. The store keeps its
    // memory from the run before and only its used count returns to zero.
    Clear();
    m_leaveUnnamed = leaveUnnamed;
    ReserveStore((last - first) * kTypicalTextBytes);
    for (size_t i = first; i < last; ++i) {
        if (i + kPrefetchDistance < last && records[i + kPrefetchDistance] != nullptr) {
            const char* ahead = reinterpret_cast<const char*>(records[i + kPrefetchDistance]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
        // FetchOne sets only the fields its kind of value needs, so whatever an earlier sort left
        // in the key must go first.
        keys[i] = SearchSortKey();
        keys[i].m_place = static_cast<uint32_t>(i);
        FetchOne(records[i], property, keys[i]);
        // Asked after each record, so that a request is put down to the record just fetched.
        // Places are noted in rising order, which the binary search in FetchNoted relies on.
        if (scope != nullptr && scope->TakeRequest())
            m_noted.push_back(i);
    }
}

void SortKeyFetcher::Clear()
{
    m_storeUsed = 0;
    m_namedTexts.clear();
    m_leaveUnnamed = false;
    m_unnamed.clear();
    m_noted.clear();
}

void SortKeyFetcher::FetchNoted(const DatabaseRecord* const* records, uint32_t property, SearchSortKey* keys)
{
    // A noted key listed unnamed is listed again by its second fetch.
    if (m_leaveUnnamed && !m_noted.empty()) {
        // Without this the place would stand twice in m_unnamed, the first time with the record
        // from the fetch that is not trusted.
        m_unnamed.erase(std::remove_if(m_unnamed.begin(), m_unnamed.end(),
                                       [this](const Unnamed& item) {
                                           return std::binary_search(m_noted.begin(), m_noted.end(), item.first);
                                       }),
                        m_unnamed.end());
    }
    for (const size_t i : m_noted) {
        keys[i] = SearchSortKey();
        keys[i].m_place = static_cast<uint32_t>(i);
        FetchOne(records[i], property, keys[i]);
    }
    m_noted.clear();
}

void SortKeyFetcher::NameRecords(const std::vector<Unnamed>& unnamed, SearchSortKey* keys)
{
    for (const Unnamed& item : unnamed)
        NameRecord(item.second, keys[item.first]);
}

void SortKeyFetcher::PointIntoStore(SearchSortKey* keys, size_t first, size_t last) const
{
    const auto* const store = reinterpret_cast<const unsigned char*>(m_store.get());
    for (size_t i = first; i < last; ++i) {
        SearchSortKey& key = keys[i];
        // In these ranks m_number is an offset; for integers and dates it is the value itself and
        // must not be turned into a pointer. Record keys left unnamed have no offset yet.
        if (key.m_rank == SearchSortKey::kString || (key.m_rank == SearchSortKey::kRecord && !m_leaveUnnamed))
            key.m_text = store + key.m_number;
    }
}

void SortKeyFetcher::PointIntoStore(SearchSortKey* keys, const std::vector<Unnamed>& named) const
{
    const auto* const store = reinterpret_cast<const unsigned char*>(m_store.get());
    for (const Unnamed& item : named) {
        SearchSortKey& key = keys[item.first];
        key.m_text = store + key.m_number;
    }
}

// For a null record, or one that does not give the property, the key stays as the caller reset it.
void SortKeyFetcher::FetchOne(const DatabaseRecord* record, uint32_t property, SearchSortKey& key)
{
    // Each record starts from an empty value, as a fresh one would, but in
    // the same room: copying the empty value keeps the text's capacity.
    static const PropertyValue empty;
    m_value = empty;
    if (record == nullptr || !record->GetPropertyWithoutAccents(property, m_value))
        return;
    switch (m_value.GetKind()) {
    case PropertyValue::kInteger:
        key.m_rank = SearchSortKey::kInteger;
        key.m_number = m_value.GetInt();
        break;
    case PropertyValue::kBoolean: key.m_rank = SearchSortKey::kBoolean; break;
    case PropertyValue::kDate:
        key.m_rank = SearchSortKey::kDate;
        // An invalid date is only flagged, and its number keeps the default.
        key.m_invalidDate = !m_value.GetDate().IsValid();
        if (!key.m_invalidDate)
            key.m_number = m_value.GetDate().GetValue().GetValue();
        break;
    case PropertyValue::kRecord:
        key.m_rank = SearchSortKey::kRecord;
        if (m_leaveUnnamed)
            m_unnamed.emplace_back(key.m_place, m_value.GetRecord());
        else
            NameRecord(m_value.GetRecord(), key);
        break;
    case PropertyValue::kString:
        key.m_rank = SearchSortKey::kString;
        StoreText(m_value.GetString(), key);
        break;
    case PropertyValue::kNone: key.m_rank = SearchSortKey::kNone; break;
    }
}

// A null record counts as an empty name and is remembered like the others. What is remembered is
// an offset, so it stays right when the store grows.
void SortKeyFetcher::NameRecord(const DatabaseRecord* named, SearchSortKey& key)
{
    const auto stored = m_namedTexts.find(named);
    if (stored != m_namedTexts.end()) {
        key.m_number = stored->second.start;
        key.m_length = stored->second.length;
        return;
    }
    m_name.clear();
    if (named != nullptr)
        named->GetName(m_name);
    StoreText(m_name, key);
    m_namedTexts.emplace(named, StoredText{key.m_number, key.m_length});
}

char* SortKeyFetcher::ReserveStore(size_t size)
{
    if (m_storeSize - m_storeUsed < size) {
        // At least doubling keeps repeated copying rare. With 150 of 160 bytes used, a request for
        // 20 gives max(170, 320) = 320 bytes. The pointer returned holds only until the next
        // growth.
        const size_t grown = std::max(m_storeUsed + size, m_storeSize * 2);
        std::unique_ptr<char[]> store(new char[grown]);
        if (m_storeUsed > 0)
            std::memcpy(store.get(), m_store.get(), m_storeUsed);
        m_store = std::move(store);
        m_storeSize = grown;
    }
    return m_store.get() + m_storeUsed;
}

// Lower-cased, accent-folded and encoded in one pass, straight into the
// store.
void SortKeyFetcher::StoreText(const wxString& text, SearchSortKey& key)
{
    const size_t length = text.length();
    // Room for the worst case is taken up front, so the loop writes without checking. Only the
    // bytes really written are added to m_storeUsed, and the rest serves the next text.
    char* const start = ReserveStore(length * kMaxFoldedChars * CompactString::kMaxCharBytes);
    char* out = start;
#if wxUSE_UNICODE_WCHAR
    const wchar_t* const chars = text.wc_str();
#else
    // The converted copy needs a name of its own, as chars points into it until the loop ends.
    const wxWCharBuffer buffer = text.wc_str();
    const wchar_t* const chars = buffer.data();
#endif
    const wchar_t* const end = chars + length;
    for (const wchar_t* at = chars; at != end; ++at) {
        const uint32_t c = static_cast<uint32_t>(*at);
        // One unsigned comparison finds the capitals: 'Q' gives 81 - 65 = 16 and becomes 113, 'q',
        // while '0' wraps round to a huge number and stays as it is.
        if (c < 0x80) {
            *out++ = static_cast<char>(c - 'A' < 26u ? c + ('a' - 'A') : c);
            continue;
        }
        uint32_t folded[kMaxFoldedChars];
        const size_t count = LowerCaseFoldChar(c, folded);
        for (size_t i = 0; i < count; ++i)
            out += CompactString::EncodeChar(folded[i], out);
    }
    const size_t used = static_cast<size_t>(out - start);
    key.m_number = static_cast<int64_t>(m_storeUsed);
    // Only the length in the key is capped; the store still advances by all the bytes written, so
    // the next text starts behind them.
    key.m_length = static_cast<uint32_t>(std::min<size_t>(used, SearchSortKey::kMaxLength));
    m_storeUsed += used;
}
