/*
 * Lower-cases text and strips accents by fixed tables, so that names can be compared by plain
 * character search. Accent folding looks a character up directly in an array built on first use,
 * while lower-casing walks a short list of ranges. The two steps are separate: folding keeps the
 * case of a letter, and lower-casing keeps its accent. Where both are wanted for one character,
 * lower-casing runs first and its result is what gets folded. The tables do not change once built,
 * and they are the only state the functions share.
 */
#include "core/TextFolding.h"

#include <array>

namespace {

// Bounds of the fold array. Each range in kFoldRanges must lie within them, since filling the
// array does not check; a letter outside needs the bounds widened first.
constexpr uint32_t kFirstFolded = 0xC0;
constexpr uint32_t kLastFolded = 0x17C;

struct FoldRange
{
    uint32_t first;
    uint32_t last;
    const char* folded;
};

// Accented letters and what they fold to; anything else stays.
constexpr FoldRange kFoldRanges[] = {
    {0xC0, 0xC5, "A"}, {0xC6, 0xC6, "AE"}, {0xC7, 0xC7, "C"}, {0xC8, 0xCB, "E"}, {0xCC, 0xCF, "I"},
    {0xD0, 0xD0, "D"}, {0xD1, 0xD1, "N"}, {0xD2, 0xD6, "O"}, {0xD8, 0xD8, "O"}, {0xD9, 0xDC, "U"},
    {0xDD, 0xDD, "Y"}, {0xDE, 0xDE, "P"}, {0xDF, 0xDF, "ss"}, {0xE0, 0xE5, "a"}, {0xE6, 0xE6, "ae"},
    {0xE7, 0xE7, "c"}, {0xE8, 0xEB, "e"}, {0xEC, 0xEF, "i"}, {0xF0, 0xF0, "d"}, {0xF1, 0xF1, "n"},
    {0xF2, 0xF6, "o"}, {0xF8, 0xF8, "o"}, {0xF9, 0xFC, "u"}, {0xFD, 0xFD, "y"}, {0xFE, 0xFE, "p"},
    {0x104, 0x104, "A"}, {0x105, 0x105, "a"}, {0x106, 0x106, "C"}, {0x107, 0x107, "c"}, {0x10C, 0x10C, "C"},
    {0x10D, 0x10D, "c"}, {0x10E, 0x10E, "D"}, {0x10F, 0x10F, "d"}, {0x118, 0x118, "E"}, {0x119, 0x119, "e"},
    {0x11A, 0x11A, "E"}, {0x11B, 0x11B, "e"}, {0x141, 0x141, "L"}, {0x142, 0x142, "l"}, {0x143, 0x143, "N"},
    {0x144, 0x144, "n"}, {0x147, 0x147, "N"}, {0x148, 0x148, "n"}, {0x150, 0x150, "O"}, {0x151, 0x151, "o"},
    {0x158, 0x158, "R"}, {0x159, 0x159, "r"}, {0x15A, 0x15A, "S"}, {0x15B, 0x15B, "s"}, {0x160, 0x160, "S"},
    {0x161, 0x161, "s"}, {0x16E, 0x16E, "U"}, {0x16F, 0x16F, "u"}, {0x170, 0x170, "U"}, {0x171, 0x171, "u"},
    {0x179, 0x179, "Z"}, {0x17A, 0x17A, "z"}, {0x17B, 0x17B, "Z"}, {0x17C, 0x17C, "z"},
};

using FoldTable = std::array<const char*, kLastFolded - kFirstFolded + 1>;

// Spreads the ranges into one slot per character, so a lookup costs a single index: 0xDF less 0xC0
// is slot 31, which holds "ss". Slots no range covers, such as the one for 0xD7, stay null, and
// callers read null as "keep the character". The entries point at string literals and so remain
// valid for the whole run.
const FoldTable& Folds()
{
    static const FoldTable table = [] {
        FoldTable t{};
        for (const FoldRange& range : kFoldRanges)
            for (uint32_t c = range.first; c <= range.last; ++c)
                t[c - kFirstFolded] = range.folded;
        return t;
    }();
    return table;
}

enum class CaseKind
{
    Offset,  // lower = upper + delta
    EvenPair, // even code points are upper, the next one is its lower
    OddPair, // odd code points are upper
};

struct CaseRange
{
    uint32_t first;
    uint32_t last;
    CaseKind kind;
    // Read for Offset ranges alone. It is signed because a lower form can have the smaller code:
    // 0x130 goes to 0x69, a delta of -199.
    int32_t delta;
};

// Simple lower-case mappings of the scripts names in the database use.
constexpr CaseRange kCaseRanges[] = {
    {0x41, 0x5A, CaseKind::Offset, 32},
    {0xC0, 0xD6, CaseKind::Offset, 32},
    {0xD8, 0xDE, CaseKind::Offset, 32},
    {0x100, 0x12F, CaseKind::EvenPair, 0},
    {0x130, 0x130, CaseKind::Offset, 0x69 - 0x130},
    {0x132, 0x137, CaseKind::EvenPair, 0},
    {0x139, 0x148, CaseKind::OddPair, 0},
    {0x14A, 0x177, CaseKind::EvenPair, 0},
    {0x178, 0x178, CaseKind::Offset, 0xFF - 0x178},
    {0x179, 0x17E, CaseKind::OddPair, 0},
    {0x1CD, 0x1DC, CaseKind::OddPair, 0},
    {0x1DE, 0x1EF, CaseKind::EvenPair, 0},
    {0x1F8, 0x21F, CaseKind::EvenPair, 0},
    {0x222, 0x233, CaseKind::EvenPair, 0},
    {0x386, 0x386, CaseKind::Offset, 38},
    {0x388, 0x38A, CaseKind::Offset, 37},
    {0x38C, 0x38C, CaseKind::Offset, 64},
    {0x38E, 0x38F, CaseKind::Offset, 63},
    {0x391, 0x3A1, CaseKind::Offset, 32},
    {0x3A3, 0x3AB, CaseKind::Offset, 32},
    {0x400, 0x40F, CaseKind::Offset, 80},
    {0x410, 0x42F, CaseKind::Offset, 32},
    {0x460, 0x481, CaseKind::EvenPair, 0},
    {0x48A, 0x4BF, CaseKind::EvenPair, 0},
    {0x4C0, 0x4C0, CaseKind::Offset, 15},
    {0x4C1, 0x4CE, CaseKind::OddPair, 0},
    {0x4D0, 0x52F, CaseKind::EvenPair, 0},
    {0x531, 0x556, CaseKind::Offset, 48},
    {0x1E00, 0x1E95, CaseKind::EvenPair, 0},
    {0x1EA0, 0x1EFF, CaseKind::EvenPair, 0},
};

// Finds the range holding c and applies its rule; a character in no range is its own lower form.
// Offset ranges shift every code they span, so they may hold capitals only: that is why 0xD7,
// which is not a letter, is left between two of them. Pair ranges may span both cases, since
// parity tells them apart.
uint32_t LowerOf(uint32_t c)
{
    if (c < 0x41)
        return c;
    for (const CaseRange& range : kCaseRanges) {
        // Stopping here relies on kCaseRanges being in ascending order without overlaps. A range
        // added out of order could be missed, or hide those after it.
        if (c < range.first)
            return c;
        if (c > range.last)
            continue;
        switch (range.kind) {
        case CaseKind::Offset:
            return static_cast<uint32_t>(static_cast<int32_t>(c) + range.delta);
        case CaseKind::EvenPair:
            // In an even pair 0x100 gives 0x101, and 0x101 stays as it is; in an odd pair 0x179
            // gives 0x17A.
            return (c % 2 == 0) ? c + 1 : c;
        case CaseKind::OddPair:
            return (c % 2 == 1) ? c + 1 : c;
        }
    }
    return c;
}

} // namespace

void FoldAccents(const wxString& text, wxString& out)
{
    const FoldTable& folds = Folds();
    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const uint32_t c = static_cast<uint32_t>((*it).GetValue());
        const char* folded = (c >= kFirstFolded && c <= kLastFolded) ? folds[c - kFirstFolded] : nullptr;
        if (folded == nullptr) {
            result.append(1, *it);
            continue;
        }
        for (; *folded != '\0'; ++folded)
            result.append(1, static_cast<wxUniChar>(*folded));
    }
    // The result is built apart and swapped in last, so text and out may be the same string.
    out.swap(result);
}

// Looks through the text once to choose the cheapest way: return at once, overwrite single
// letters, or rebuild through FoldAccents when a letter needs two.
void FoldAccentsInPlace(wxString& text)
{
    const FoldTable& folds = Folds();
    bool expands = false;
    bool folded = false;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const uint32_t c = static_cast<uint32_t>((*it).GetValue());
        const char* form = (c >= kFirstFolded && c <= kLastFolded) ? folds[c - kFirstFolded] : nullptr;
        if (form != nullptr) {
            folded = true;
            // No form in the table is empty, so form[1] can be read; it is the terminator for a
            // one-letter form and a letter for "AE" or "ss".
            expands = expands || form[1] != '\0';
        }
    }
    if (!folded)
        return;
    if (expands) {
        wxString longer;
        FoldAccents(text, longer);
        text.swap(longer);
        return;
    }
    // Every accented letter folds to one letter: replaced where it stands.
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        const uint32_t c = static_cast<uint32_t>((*it).GetValue());
        const char* form = (c >= kFirstFolded && c <= kLastFolded) ? folds[c - kFirstFolded] : nullptr;
        if (form != nullptr)
            *it = wxUniChar(static_cast<uint32_t>(static_cast<unsigned char>(form[0])));
    }
}

wxString LowerCaseInvariant(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        result.append(1, wxUniChar(LowerOf(static_cast<uint32_t>((*it).GetValue()))));
    return result;
}

// Lower-casing first means only lower-case forms come out: 0xC6 becomes 0xE6, which folds to "ae",
// and the answer is 2. A character without a fold, such as 0x178 lowered to 0xFF, is written as
// its lower form with the answer 1. The caller's out must have room for kMaxFoldedChars values.
size_t LowerCaseFoldChar(uint32_t c, uint32_t* out)
{
    const uint32_t lower = LowerOf(c);
    const char* form = (lower >= kFirstFolded && lower <= kLastFolded) ? Folds()[lower - kFirstFolded] : nullptr;
    if (form == nullptr) {
        out[0] = lower;
        return 1;
    }
    size_t count = 0;
    for (; *form != '\0' && count < kMaxFoldedChars; ++form)
        out[count++] = static_cast<unsigned char>(*form);
    return count;
}

bool StringContainsFolded(const wxString& text, const wxString& search, bool exact)
{
    if (exact)
        return text.find(search) != wxString::npos;
    // Only text is folded, so an accented letter left in search finds no match here: "École" is
    // searched as "Ecole".
    wxString folded;
    FoldAccents(text, folded);
    return folded.find(search) != wxString::npos;
}
