#ifndef VEX_FILTERS_SEARCHSORTKEY_H
#define VEX_FILTERS_SEARCHSORTKEY_H

#include <wx/string.h>

#include <cstdint>

class DatabaseRecord;

// A record's value of a sort property in a form that orders totally and
// compares without allocating: fetched once per record, then compared as
// often as the sort needs. Values of one kind keep their own order (numbers
// by value, texts and records' names without regard to case or accents,
// valid dates before invalid ones, booleans all alike); different kinds
// order by a fixed rank, with a value of no kind after the rest and a
// record without the property last of all.
class SearchSortKey
{
public:
    SearchSortKey() = default;

    // The record's value of the property, as the search sorts by it (a null
    // record has none).
    void Fetch(const DatabaseRecord* record, uint32_t property);

    // Negative, 0 or positive as this key sorts before, with or after other.
    int Compare(const SearchSortKey& other) const;

private:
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

    Rank m_rank = kMissing;
    // Integer values; dates as milliseconds.
    int64_t m_number = 0;
    bool m_invalidDate = false;
    // Texts and record names, lower-cased and accent-folded.
    wxString m_text;
};

#endif
