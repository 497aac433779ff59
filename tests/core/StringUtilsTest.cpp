/*
 * Checks the string helpers: accent folding, lower-casing, folded search, four-character codes,
 * placeholders, UTF-16 and byte conversion, and UTF-8 validation. Most tests walk a table of
 * inputs and expected results and attach the input to a failure message, so a broken row can be
 * told from the others. Output strings often start out as "stale", which shows that a helper
 * replaces the old content and does not append to it. The search tests build on the folding
 * helpers: a search text is lower-cased and folded first, then looked for in a name treated the
 * same way.
 */
#include "core/StringUtils.h"

#include "core/CompactString.h"
#include "core/FourCC.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// Runs a block under the plain C locale and restores the previous one.
class CLocale
{
public:
    // Passing a null locale only asks for the current name. The name is copied into a std::string
    // because a later setlocale call may overwrite the buffer that the C library returned.
    CLocale()
        : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        std::setlocale(LC_ALL, "C");
    }
    // The locale belongs to the whole process, so without this the tests that run afterwards would
    // inherit "C".
    ~CLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

} // namespace

TEST(StringUtils, FoldAccents)
{
    // Folding can lengthen the text: U+00C6 becomes "AE" and U+00DF becomes "ss". Only certain
    // letters fold. U+0179 and U+017B become Z, while U+017D and U+017E stay as they are, as do
    // the signs U+00D7 and U+00F7 and anything outside the Latin letters listed here.
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> cases = {
        {L"\u00D8resund", L"Oresund"},
        {L"\u00C6r\u00F8", L"AEro"},
        {L"Stra\u00DFe", L"Strasse"},
        {L"\u0141\u00F3d\u017A", L"Lodz"},
        {L"\u017Di\u017Ekov", L"\u017Di\u017Ekov"},
        {L"", L""},
        {L"\u00C0\u00C5\u0104\u00E0\u00E5\u0105", L"AAAaaa"},
        {L"\u00C7\u0106\u010C\u00E7\u0107\u010D", L"CCCccc"},
        {L"\u00D0\u010E\u00F0\u010F\u00DE\u00FE", L"DDddPp"},
        {L"\u00C8\u00CB\u0118\u011A\u00E8\u00EB\u0119\u011B", L"EEEEeeee"},
        {L"\u00CC\u00CF\u00EC\u00EF\u0141\u0142", L"IIiiLl"},
        {L"\u00D1\u0143\u0147\u00F1\u0144\u0148", L"NNNnnn"},
        {L"\u00D2\u00D6\u00D8\u0150\u00F2\u00F6\u00F8\u0151", L"OOOOoooo"},
        {L"\u0158\u0159\u015A\u0160\u015B\u0161", L"RrSSss"},
        {L"\u00D9\u00DC\u016E\u0170\u00F9\u00FC\u016F\u0171", L"UUUUuuuu"},
        {L"\u00DD\u00FD\u0179\u017B\u017A\u017C", L"YyZZzz"},
        {L"\u00D7\u00F7\u00FF\u0152\u0153\u015E\u0130\u0131\u0178\u017D", L"\u00D7\u00F7\u00FF\u0152\u0153\u015E\u0130\u0131\u0178\u017D"},
        {L"\u0416\u4E2D\U0001F600", L"\u0416\u4E2D\U0001F600"},
    };
    for (const auto& c : cases) {
        wxString out = "stale";
        FoldAccents(c.first, out);
        EXPECT_EQ(out, wxString(c.second)) << wxString(c.first).utf8_str();
        wxString inPlace(c.first);
        FoldAccentsInPlace(inPlace);
        EXPECT_EQ(inPlace, wxString(c.second)) << "in place: " << wxString(c.first).utf8_str();
    }
}

TEST(StringUtils, LowerCaseAndFoldIgnoreTheProcessLocale)
{
    // Held until the end of the test. In the C locale the library's own case functions cannot be
    // relied on for letters beyond ASCII, so these rows pass only if the mapping does not depend
    // on the locale.
    CLocale plain;
    // The second column is the lower-case text, which may still carry accents. Case is mapped one
    // character at a time: the capital sigma that ends the Greek word becomes the ordinary U+03C3,
    // not the word-final form, and U+0130 becomes a plain i.
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> cases = {
        {L"\u00C9COLE", L"ecole"},
        {L"Ren\u00C9 \u00D8DEGAARD", L"rene odegaard"},
        {L"\u017DI\u017DKOV", L"\u017Ei\u017Ekov"},
        {L"\u0130STANBUL", L"istanbul"},
        {L"\u0178", L"\u00FF"},
        {L"\u0393\u0399\u0391\u039D\u039D\u0397\u03A3", L"\u03B3\u03B9\u03B1\u03BD\u03BD\u03B7\u03C3"},
        {L"\u0418\u0412\u0410\u041D\u041E\u0412 \u0401", L"\u0438\u0432\u0430\u043D\u043E\u0432 \u0451"},
        {L"\u0218TEF\u0102NESCU", L"\u0219tef\u0103nescu"},
        {L"NGUY\u1EC4N", L"nguy\u1EC5n"},
        {L"abc 123 \u4E2D", L"abc 123 \u4E2D"},
    };
    for (const auto& c : cases) {
        wxString out;
        LowerCaseFoldAccents(c.first, out);
        wxString expected;
        // Folding the expected text as well lets a row state just its lower-case form and leaves
        // the choice of folded letters to the FoldAccents test.
        FoldAccents(c.second, expected);
        EXPECT_EQ(out, expected) << wxString(c.first).utf8_str();
    }
    // Lower-casing alone keeps the accent.
    EXPECT_EQ(LowerCaseInvariant(L"\u00C9COLE"), wxString(L"\u00E9cole"));
}

TEST(StringUtils, StringContainsFolded)
{
    // With false as the last argument the accents of the searched text are folded away before the
    // comparison; with true they have to match. Neither setting ignores case.
    EXPECT_TRUE(StringContainsFolded(L"jos\u00E9", L"jose", false));
    EXPECT_FALSE(StringContainsFolded(L"jos\u00E9", L"jose", true));
    EXPECT_TRUE(StringContainsFolded(L"jos\u00E9", L"jos\u00E9", true));
    EXPECT_FALSE(StringContainsFolded(L"Jos\u00E9", L"jose", false)) << "case counts";
    // The match runs through both letters that U+00DF folds to: "Strasse" contains "rass".
    EXPECT_TRUE(StringContainsFolded(L"Stra\u00DFe", L"rass", false));
}

TEST(StringUtils, CompactStringContainsFoldedAgreesWithTheWxStringForm)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* search; // as typed; folded here
        bool found;
    };
    // The rows cover matches that exist only after folding, a search longer than the name, and
    // empty texts, where an empty search is found in any name, even an empty one. The long name
    // has its match at the very end, so a conversion that stopped early would miss it.
    const std::vector<Case> cases = {
        {L"\u00C9COLE Normale", L"ecole", true},
        {L"Stra\u00DFburg", L"strass", true},
        {L"\u00C6r\u00F8sk\u00F8bing", L"aerosk", true},
        {L"K\u00D8BENHAVN", L"K\u00F8benhavn", true},
        {L"\u0130stanbul", L"istanbul", true},
        {L"\u0391\u0398\u0397\u039D\u0391", L"\u03B8\u03B7\u03BD", true},
        {L"Athens", L"athena", false},
        {L"ab", L"abc", false},
        {L"", L"", true},
        {L"x", L"", true},
        {L"", L"a", false},
        {L"Long name that needs more room than the stack holds, long name, long name, long name, "
         L"long name, long name, long name, long name, long name, long name, long name, long name, "
         L"long name, long name, long name, long name, long name, long name, long name, END",
            L"name, end", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.name));
        wxString search;
        // CompactStringContainsFolded is given a search text that is already folded, so one folded
        // search can serve many names.
        LowerCaseFoldAccents(c.search, search);
        wxString folded;
        LowerCaseFoldAccents(c.name, folded);
        // The plain wxString search confirms the table first. If this fails the test stops, so a
        // wrong row is not blamed on the compact form.
        ASSERT_EQ(folded.find(search) != wxString::npos, c.found);
        EXPECT_EQ(CompactStringContainsFolded(CompactString(wxString(c.name)), search), c.found);
    }
}

TEST(StringUtils, FourCharCodeFromString)
{
    // Short text is filled up with spaces on the right and long text is cut after four characters,
    // but empty text gives 0 and not four spaces.
    EXPECT_EQ(FourCharCodeFromString("name"), vex::FourCC("name"));
    EXPECT_EQ(FourCharCodeFromString("ab"), vex::FourCC("ab  "));
    EXPECT_EQ(FourCharCodeFromString(""), 0u);
    EXPECT_EQ(FourCharCodeFromString("abcdef"), vex::FourCC("abcd"));
    // U+0141 keeps only its low byte 0x41, so the code is 0x41616263, the same as for "Aabc".
    EXPECT_EQ(FourCharCodeFromString(L"\u0141abc"), (0x41u << 24) | 0x616263u) << "cut to 8 bits";
}

TEST(StringUtils, ReplaceStringPlaceholder)
{
    struct Case
    {
        const char* text;
        const char* replacement;
        int number;
        bool result;
        const char* expected;
    };
    // One call replaces every closed placeholder with the wanted number and leaves other numbers
    // alone. An opening without its closing bracket stays as text, and the result is true only if
    // something was replaced.
    const std::vector<Case> cases = {
        {"Are you sure you want to delete [%string#1 - name of the database]?", "Lisbon", 1, true,
            "Are you sure you want to delete Lisbon?"},
        {"Are you sure you want to delete [%string#1 - name of the database]?", "Lisbon", 2, false,
            "Are you sure you want to delete [%string#1 - name of the database]?"},
        {"[%string#1 a] and [%string#2 b] and [%string#1 c]", "X", 1, true, "X and [%string#2 b] and X"},
        {"Search - [%string#1 - kind]", "[%string#1 - again]", 1, true, "Search - [%string#1 - again]"},
        {"[%string#1 ok] then [%string#1 never closed", "Y", 1, true, "Y then [%string#1 never closed"},
        {"[%string#1 never closed", "Y", 1, false, "[%string#1 never closed"},
        {"[%string#12 twelve]", "Z", 1, true, "Z"},
        {"", "Z", 1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        wxString text = c.text;
        EXPECT_EQ(ReplaceStringPlaceholder(text, c.replacement, c.number), c.result);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(StringUtils, Utf16RoundTrip)
{
    // U+1F600 lies above U+FFFF and takes two units, 0xD83D and 0xDE00, so the last row has four
    // units for three code points.
    const std::vector<std::pair<wxString, std::u16string>> cases = {
        {L"", u""},
        {L"abc", u"abc"},
        {L"\u00E9\uFFFD", u"\u00E9\uFFFD"},
        {L"a\U0001F600b", u"a\U0001F600b"},
    };
    for (const auto& c : cases) {
        std::u16string units;
        EXPECT_TRUE(StringToUTF16(c.first, units));
        EXPECT_EQ(units, c.second);
        wxString back = "stale";
        // char16_t and uint16_t are distinct types of the same width here, hence the cast. The
        // length is passed separately, so no terminator is needed.
        EXPECT_TRUE(StringFromUTF16(back, reinterpret_cast<const uint16_t*>(units.data()), units.size()));
        EXPECT_EQ(back, c.first);
    }
    // A high surrogate followed by a letter, then a low one on its own. Each must come through as
    // one character with its value kept, not be refused or turned into U+FFFD.
    const uint16_t unpaired[] = {0xD83D, 0x61, 0xDE00};
    wxString text;
    EXPECT_TRUE(StringFromUTF16(text, unpaired, 3));
    ASSERT_EQ(text.length(), 3u);
    EXPECT_EQ(text[0].GetValue(), 0xD83Du);
    EXPECT_EQ(text[2].GetValue(), 0xDE00u);
}

TEST(StringUtils, AssignCStringTakesOneCharacterPerByte)
{
    wxString text = "stale";
    EXPECT_TRUE(AssignCString(text, "Vex 2008 Data Editor"));
    EXPECT_EQ(text, "Vex 2008 Data Editor");
    // The byte 0xE9 alone is not valid UTF-8, so this passes only if bytes are taken directly as
    // character values.
    EXPECT_TRUE(AssignCString(text, "\xE9"));
    EXPECT_EQ(text, wxString(L"\u00E9"));
    // A null pointer counts as empty text: the call succeeds and clears what was there.
    EXPECT_TRUE(AssignCString(text, nullptr));
    EXPECT_TRUE(text.empty());
}

TEST(StringUtils, StrictUtf8RefusesWhatRfc3629Does)
{
    // The rows sit on both sides of each limit. An overlong form spends more bytes than the value
    // needs: 0xC0 0xAF decodes to 0x2F, which fits in one byte. 0xF4 0x90 0x80 0x80 would be
    // U+110000, one past the last code point.
    const struct
    {
        const char* bytes;
        bool valid;
    } cases[] = {
        { "", true },
        { "plain", true },
        { "\xc3\xa9t\xc3\xa9", true },
        { "\xe2\x82\xac", true },
        { "\xed\x9f\xbf", true }, // U+D7FF, just below the surrogates
        { "\xee\x80\x80", true }, // U+E000, just above
        { "\xf0\x9f\x98\x80", true },
        { "\xf4\x8f\xbf\xbf", true }, // U+10FFFF
        { "\xed\xa0\x80", false }, // U+D800, a surrogate
        { "a\xed\xbf\xbf", false }, // U+DFFF
        { "\xed\xa0\xbd\xed\xb8\x80", false }, // a surrogate pair, CESU-8
        { "\xc0\xaf", false }, // overlong "/"
        { "\xe0\x80\xaf", false },
        { "\xf0\x80\x80\xaf", false },
        { "\xf4\x90\x80\x80", false }, // above U+10FFFF
        { "\xf5\x80\x80\x80", false },
        { "\xe9", false }, // Latin-1
        { "a\xc3", false }, // cut short
        { "\xe2\x82", false },
        { "\x80", false },
        { "\xff\xfe", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsStrictUtf8(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
}
