#include "core/FoldedText.h"

#include "core/CompactString.h"
#include "core/TextFolding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

wxString TextOf(const FoldedText& folded)
{
    wxString text;
    for (size_t i = 0; i < folded.GetLength(); ++i)
        text.append(1, wxUniChar(folded.GetChars()[i]));
    return text;
}

// A name built from pieces of every kind folds as the whole name does, and
// finds a text exactly where the folded wxString does, across the pieces'
// edges and past the room on the stack.
TEST(FoldedText, PiecesFoldAsTheWholeAndFindWhatItHolds)
{
    const wxString longPiece(L'\u00C9', 150);
    struct Case
    {
        std::vector<wxString> pieces; // odd ones appended as CompactString
        const wchar_t* search;        // as typed; folded here
    };
    const std::vector<Case> cases = {
        {{L"\u00C6R\u00D8", L", ", L"Stra\u00DFe"}, L"aero, strasse"},
        {{L"Ren\u00C9", L" ", L"\u00D8degaard"}, L"e o"},
        {{L"\u0130STANBUL", L"", L"\u0393\u0399\u0391"}, L"istanbul\u03B3"},
        {{L"abc"}, L"abcd"},
        {{L"", L"", L""}, L""},
        {{L"x"}, L""},
        {{longPiece, L"-", longPiece}, L"e-e"},
        {{longPiece, L"Zoe"}, L"eezo\u00EB"},
        {{L"\u4E2D\U0001F600", L"\u0416"}, L"\U0001F600\u0436"},
    };
    for (const Case& c : cases) {
        wxString whole;
        FoldedText folded;
        folded.Append(L'\u00C9'); // what Clear must forget
        folded.Clear();
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            whole += c.pieces[i];
            if (i % 2 == 1)
                folded.Append(CompactString(c.pieces[i]));
            else
                folded.Append(c.pieces[i]);
        }
        SCOPED_TRACE(whole.utf8_str().data());
        wxString expected;
        LowerCaseFoldAccents(whole, expected);
        EXPECT_EQ(TextOf(folded), expected);
        wxString search;
        LowerCaseFoldAccents(c.search, search);
        EXPECT_EQ(folded.Contains(search), expected.find(search) != wxString::npos) << search.utf8_str().data();
    }
    FoldedText ascii;
    ascii.AppendAscii("Smith, JOHN");
    EXPECT_EQ(TextOf(ascii), "smith, john");
}

// Sorting by name folds a name once, lower-cased and folded, where the
// name's value folds the accents first: the two must agree for every
// character.
TEST(FoldedText, FoldingAccentsFirstChangesNothing)
{
    for (uint32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const wxString text(wxUniChar(c), 1);
        wxString accentsFirst;
        FoldAccents(text, accentsFirst);
        wxString both;
        LowerCaseFoldAccents(accentsFirst, both);
        wxString once;
        LowerCaseFoldAccents(text, once);
        ASSERT_EQ(both, once) << "U+" << std::hex << c;
    }
}

} // namespace
