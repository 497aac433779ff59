/*
 * Checks accent folding, lower-casing that does not depend on the process locale, and the searches
 * built on both. FoldAccents is tested first on its own table, and the lower-case test then uses
 * it to work out its expected texts. The last test holds the CompactString search against a plain
 * find on a folded wxString, so the two ways of searching cannot drift apart.
 */
#include "core/TextFolding.h"

#include "core/CompactString.h"
#include "core/FoldedText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// Runs a block under the plain C locale and restores the previous one.
class CLocale
{
public:
    // Keeps its own copy of the locale name, since the pointer from setlocale need not stay valid
    // once the locale is changed.
    CLocale()
        : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        std::setlocale(LC_ALL, "C");
    }
    ~CLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

} // namespace

TEST(TextFolding, FoldAccents)
{
    // The rows go through the folded letters by base letter. The two rows at the end list
    // characters that must pass unchanged, among them U+0152 and U+0153, which are not split into
    // two letters.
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
        // Must give the same result as the form with a separate output, including where one letter
        // becomes two.
        FoldAccentsInPlace(inPlace);
        EXPECT_EQ(inPlace, wxString(c.second)) << "in place: " << wxString(c.first).utf8_str();
    }
}

TEST(TextFolding, LowerCaseAndFoldIgnoreTheProcessLocale)
{
    // Lives to the end of the test and puts the earlier locale back even when an assertion leaves
    // the test early.
    CLocale plain;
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
        FoldAccents(c.second, expected);
        EXPECT_EQ(out, expected) << wxString(c.first).utf8_str();
    }
    EXPECT_EQ(LowerCaseInvariant(L"\u00C9COLE"), wxString(L"\u00E9cole"));
}

TEST(TextFolding, StringContainsFolded)
{
    // The last argument decides whether accents count. Case counts either way, so a caller who
    // wants to ignore it has to lower-case both texts first.
    EXPECT_TRUE(StringContainsFolded(L"jos\u00E9", L"jose", false));
    EXPECT_FALSE(StringContainsFolded(L"jos\u00E9", L"jose", true));
    EXPECT_TRUE(StringContainsFolded(L"jos\u00E9", L"jos\u00E9", true));
    EXPECT_FALSE(StringContainsFolded(L"Jos\u00E9", L"jose", false)) << "case counts";
    EXPECT_TRUE(StringContainsFolded(L"Stra\u00DFe", L"rass", false));
}

TEST(TextFolding, CompactStringContainsFoldedAgreesWithTheWxStringForm)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* search; // as typed; folded here
        bool found;
    };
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
        LowerCaseFoldAccents(c.search, search);
        wxString folded;
        LowerCaseFoldAccents(c.name, folded);
        // Settles that the expected value is right before the compact form is measured against it.
        ASSERT_EQ(folded.find(search) != wxString::npos, c.found);
        EXPECT_EQ(CompactStringContainsFolded(CompactString(wxString(c.name)), search), c.found);
    }
}
