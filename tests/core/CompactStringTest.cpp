/*
 * Holds CompactString to wxString as the reference for conversion, comparison and streaming. Texts
 * supplies the samples shared by the conversion and streaming tests, and FromUtf32 builds the
 * characters that ordinary literals cannot express. The streaming tests produce bytes with the
 * wxString overload and demand the same bytes, the same text and the same failures from the
 * compact one.
 */
#include "core/CompactString.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Appends one wchar_t for each element without checking it, so unpaired surrogates get through
// unchanged.
wxString FromUtf32(const std::u32string& text)
{
    wxString out;
    for (char32_t c : text)
        out.append(1, static_cast<wchar_t>(c));
    return out;
}

// Texts around every boundary of the layout (inline, one-byte length, long
// length) and of the encoding (each form length, unpaired surrogates).
std::vector<wxString> Texts()
{
    // The lengths 254, 255 and 256 lie on both sides of the one-byte length limit. The last text
    // has 100000 characters of two bytes each, so a length counted in bytes would come out as
    // 200000.
    std::vector<wxString> texts = {
        wxString(),
        L"a",
        L"abcdefg",                 // the most an inline text holds
        L"abcdefgh",                // the first heap text
        L"\u00E9",                  // two bytes
        L"\u00C9cole \u00FC\u00DF", // mixed
        L"\u4E2D\u6587",            // three bytes each
        FromUtf32(U"\U0001F600x\U00010000\U0010FFFF"),
        FromUtf32(U"\xD83D" U"a\xDE00"), // unpaired surrogates
        FromUtf32(U"\xD83D\xDE00"),       // a pair kept as two characters
        FromUtf32(U"a\0b"),               // an embedded zero
        wxString(L'z', 254),
        wxString(L'z', 255),
        wxString(L'z', 256),
        wxString(L'\u00E9', 100000),
    };
    return texts;
}

} // namespace

TEST(CompactString, ConvertsExactly)
{
    for (const wxString& text : Texts()) {
        SCOPED_TRACE(text.length());
        const CompactString compact(text);
        EXPECT_EQ(compact.ToWxString(), text);
        EXPECT_TRUE(compact.IsSameAs(text));
        // Length counts characters, not encoded bytes.
        EXPECT_EQ(compact.Length(), text.length());
        EXPECT_EQ(compact.IsEmpty(), text.empty());
        EXPECT_EQ(compact.IsAscii(), text.IsAscii());

        CompactString copy = compact;
        EXPECT_EQ(copy, compact);
        CompactString moved = std::move(copy);
        EXPECT_EQ(moved.ToWxString(), text);
        // A moved-from string must be empty here, which is more than C++ asks of moved-from
        // library strings in general.
        EXPECT_TRUE(copy.IsEmpty());
        copy = moved; // assignment over an empty target
        // Replacing the source after the copy shows that the copy keeps its own text.
        moved = CompactString(wxString(L"replaced text"));
        EXPECT_EQ(copy.ToWxString(), text);
        copy = copy; // self-assignment keeps the text
        EXPECT_EQ(copy.ToWxString(), text);
    }
}

TEST(CompactString, ValuesBeyondUnicodeConvertBack)
{
    if (sizeof(wchar_t) < 4)
        GTEST_SKIP() << "wchar_t holds UTF-16 units here";
    // The largest values of 21, 26 and 31 bits are each followed by the next value up, so a change
    // of encoded length at those widths is tested on both sides.
    const std::vector<uint32_t> values = {0x110000, 0x1FFFFF, 0x200000, 0x3FFFFFF, 0x4000000, 0x7FFFFFFF, 0x80000000u,
        0xFFFFFFFFu};
    for (uint32_t v : values) {
        // The brackets show whether decoding takes too few or too many bytes for the value between
        // them.
        wxString text(L"<");
        text.append(1, static_cast<wchar_t>(v));
        text.append(L">");
        EXPECT_EQ(CompactString(text).ToWxString(), text) << v;
    }
}

TEST(CompactString, ComparesInCharacterOrder)
{
    struct Case
    {
        std::u32string a, b;
        int order;
    };
    // The pairs cross the limits where the encoding grows, such as U+07FF to U+0800. U+FFFF
    // against U+10000 also tells character order from UTF-16 unit order, where the leading
    // surrogate 0xD800 would sort first.
    const std::vector<Case> cases = {
        {U"", U"", 0},
        {U"", U"a", -1},
        {U"abc", U"abd", -1},
        {U"abcdefgh", U"abcdefg", 1},
        {U"z", U"\u00E9", -1},
        {U"\u07FF", U"\u0800", -1},
        {U"\uFFFF", U"\U00010000", -1},
        {U"\xDBFF", U"\xDC00", -1},
        {U"same text, long enough for the heap", U"same text, long enough for the heap", 0},
    };
    for (const auto& c : cases) {
        const CompactString a(FromUtf32(c.a));
        const CompactString b(FromUtf32(c.b));
        const int order = a.Compare(b);
        // Reduces the result to its sign, as Compare may return any magnitude: 5 gives 1 - 0 = 1
        // and -5 gives 0 - 1 = -1.
        EXPECT_EQ((order > 0) - (order < 0), c.order);
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a < b, c.order < 0);
        // Passes when IsSameAs agrees with whether the expected order is 0.
        EXPECT_FALSE(a.IsSameAs(FromUtf32(c.b)) != (c.order == 0));
    }
}

TEST(CompactString, StreamsTheBytesOfTheWxStringForm)
{
    for (const wxString& text : Texts()) {
        SCOPED_TRACE(text.length());
        const auto expected = WriteBytes([&](BufferedDataOutputStream& s) { return s.WriteString(text); });
        const CompactString compact(text);
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return s.WriteString(compact); }), expected);

        // Back from the file: what the wxString form reads, over small
        // buffers so units cross refills.
        wxString plain;
        ASSERT_TRUE(ReadsExactly(expected, [&](BufferedDataInputStream& s) { return s.ReadString(plain); }));
        // Starts from a cleared string that once held text, so remains of the old content would
        // show in the comparison.
        CompactString back(wxString(L"old"));
        back.Clear();
        EXPECT_TRUE(ReadsExactly(expected, [&](BufferedDataInputStream& s) { return s.ReadString(back); }));
        // Compares with what the wxString form read back, not with the original, so the check
        // holds even if a round trip changes the text.
        EXPECT_TRUE(back.IsSameAs(plain));
        MemoryDataInput small(expected, 0, false, 16);
        CompactString fromSmall;
        EXPECT_TRUE(small.Stream().ReadString(fromSmall));
        EXPECT_EQ(fromSmall, back);
        EXPECT_TRUE(ConsumedExactly(small.Stream()));
    }
}

TEST(CompactString, ReadFailsWhenUnitsAreCut)
{
    const wxString text = FromUtf32(U"Br\u00FCgge \U0001F600 a longer name");
    const auto bytes = WriteBytes([&](BufferedDataOutputStream& s) { return s.WriteString(text); });
    // A cut inside the count reads as the empty string and a cut terminator
    // is not checked; every cut between them fails.
    for (size_t cut = 4; cut + 2 < bytes.size(); ++cut) {
        // Cuts advance by one byte, so they fall inside units as well as between them.
        MemoryDataInput input(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut), 0, false, 16);
        CompactString compact;
        wxString plain;
        EXPECT_FALSE(input.Stream().ReadString(compact)) << cut;
        MemoryDataInput plainInput(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        EXPECT_FALSE(plainInput.Stream().ReadString(plain));
        // After a failed read both forms must hold the same partial text, so callers see no
        // difference between them.
        EXPECT_TRUE(compact.IsSameAs(plain)) << cut;
    }
}
