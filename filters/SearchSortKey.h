#ifndef VEX_FILTERS_SEARCHSORTKEY_H
#define VEX_FILTERS_SEARCHSORTKEY_H

#include <cstdint>
#include <cstring>

// A record's value of a sort property in a form that orders totally and
// compares without allocating or following a record: made once per record
// and sort by SearchSortKeys, then compared as often as the sort needs.
// Values of one kind keep their own order (numbers by value, texts and
// records' names without regard to case or accents, valid dates before
// invalid ones, booleans all alike); different kinds order by a fixed
// rank, with a value of no kind after the rest and a record without the
// property last of all. Sixteen bytes, trivially copied, so that a sort
// moves the keys themselves; each carries the place of its record in the
// list it was made from.
class SearchSortKey
{
public:
    enum Rank : uint8_t
    {
        kInteger,
        kBoolean,
        kDate,
        kRecord,
        kString,
        kNone,
        kMissing
    };

    SearchSortKey() : m_rank(kMissing), m_invalidDate(0), m_length(0) {}

    // Negative, 0 or positive as this key sorts before, with or after other.
    int Compare(const SearchSortKey& other) const
    {
        // Texts, the usual case, first and inline.
        if (m_rank == other.m_rank && (m_rank == kString || m_rank == kRecord)) {
            const uint32_t common = m_length < other.m_length ? m_length : other.m_length;
            const int answer = common > 0 ? std::memcmp(m_text, other.m_text, common) : 0;
            if (answer != 0)
                return answer;
            return m_length < other.m_length ? -1 : (m_length > other.m_length ? 1 : 0);
        }
        return CompareOther(other);
    }

    Rank GetRank() const { return static_cast<Rank>(m_rank); }
    // The place of the key's record in the list the keys were made from.
    uint32_t GetPlace() const { return m_place; }

private:
    friend class SortKeyFetcher;

    static constexpr uint32_t kMaxLength = (1u << 28) - 1;

    int CompareOther(const SearchSortKey& other) const;

    uint32_t m_rank : 3;
    uint32_t m_invalidDate : 1;
    // The bytes of a text (a longer one is cut).
    uint32_t m_length : 28;
    uint32_t m_place = 0;
    union {
        // Integer values; dates as milliseconds.
        int64_t m_number = 0;
        // Texts and record names, lower-cased and accent-folded, in the
        // store of the SearchSortKeys that made the key: each character in
        // CompactString's form, whose byte order is character order.
        const unsigned char* m_text;
    };
};

#endif
