/*
 * Checks the conversions between wxString and UTF-16 units, the byte-by-byte assignment from a C
 * string, and the strict UTF-8 check. Text that goes to UTF-16 and back must be unchanged, and the
 * reverse direction must also take units that do not form valid UTF-16.
 */
#include "core/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextEncoding, Utf16RoundTrip)
{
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
        // Old content that must be gone afterwards, also when there are no units to read.
        wxString back = "stale";
        EXPECT_TRUE(StringFromUTF16(back, reinterpret_cast<const uint16_t*>(units.data()), units.size()));
        EXPECT_EQ(back, c.first);
    }
    // Neither surrogate has its partner beside it, as the letter 0x61 stands between them, so
    // three units must give three characters.
    const uint16_t unpaired[] = {0xD83D, 0x61, 0xDE00};
    wxString text;
    EXPECT_TRUE(StringFromUTF16(text, unpaired, 3));
    ASSERT_EQ(text.length(), 3u);
    EXPECT_EQ(text[0].GetValue(), 0xD83Du);
    EXPECT_EQ(text[2].GetValue(), 0xDE00u);
}

TEST(TextEncoding, AssignCStringTakesOneCharacterPerByte)
{
    wxString text = "stale";
    EXPECT_TRUE(AssignCString(text, "Vex 2008 Data Editor"));
    EXPECT_EQ(text, "Vex 2008 Data Editor");
    // One byte gives one character, 0xE9 becoming U+00E9, whatever encoding the process uses.
    EXPECT_TRUE(AssignCString(text, "\xE9"));
    EXPECT_EQ(text, wxString(L"\u00E9"));
    EXPECT_TRUE(AssignCString(text, nullptr));
    EXPECT_TRUE(text.empty());
}

TEST(TextEncoding, StrictUtf8RefusesWhatRfc3629Does)
{
    // Includes sequences cut short, a continuation byte without a lead byte, and lead bytes that
    // never occur in UTF-8.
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
