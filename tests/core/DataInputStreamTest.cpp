/*
 * Checks how BufferedDataInputStream turns bytes into numbers, texts and expected values. The
 * tests wrap handmade bytes in a MemoryDataInput, read through its Stream() and compare the stored
 * value, the returned flag and often the position from TellI, because whatever is read next
 * depends on where the last read stopped. Values of several bytes are little-endian unless the
 * swap flag is set. A text is a 32-bit count of 16-bit units, then the units, then a 16-bit
 * terminator, and reading one tolerates some cuts that a number read refuses.
 */
#include "core/BufferedDataInputStream.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// One text read with its raw input, the answer of ReadString and the number of bytes used. Result
// and text are separate because a failed read still leaves the units it got before the data ended.
struct StringCase
{
    const char* name;
    Bytes bytes;
    bool result;
    // A literal with a hex escape is split before a letter such as a, as in the unpaired high
    // surrogate case, because the escape would otherwise take that letter as one more digit.
    std::u32string text; // what the target holds afterwards
    size_t consumed;
};

// Copies each code point into one wchar_t without converting it, so an unpaired surrogate such as
// 0xD83D stays in the expected text as it is.
wxString FromUtf32(const std::u32string& text)
{
    wxString out;
    for (char32_t c : text)
        out.append(1, static_cast<wchar_t>(c));
    return out;
}

} // namespace

TEST(DataInputStream, ReadStringCases)
{
    // The consumed numbers add up the parts: for abc, 4 bytes of count, 3 * 2 of units and 2 of
    // terminator make 12. A zero count has no terminator, so the empty string stops at 4. Input
    // that ends in the count or at the terminator still succeeds, while input that ends among the
    // promised units fails. The terminator's value is not checked, so 7, 7 passes. The limit is
    // 0x0F4240 = 1000000 units, and a larger count is refused before any unit is read.
    const std::vector<StringCase> cases = {
        {"no bytes left", {}, true, U"", 0},
        {"count cut short", {3, 0}, true, U"", 2},
        {"empty string", {0, 0, 0, 0}, true, U"", 4},
        {"abc", {3, 0, 0, 0, 0x61, 0, 0x62, 0, 0x63, 0, 0, 0}, true, U"abc", 12},
        {"data ends after two units", {3, 0, 0, 0, 0x61, 0, 0x62, 0}, false, U"ab", 8},
        {"data ends inside a unit", {2, 0, 0, 0, 0x61, 0, 0x62}, false, U"a", 7},
        {"terminator missing", {1, 0, 0, 0, 0x61, 0}, true, U"a", 6},
        {"terminator not zero", {1, 0, 0, 0, 0x61, 0, 7, 7}, true, U"a", 8},
        {"accented letter", {1, 0, 0, 0, 0xE9, 0, 0, 0}, true, U"\u00E9", 8},
        {"surrogate pair joins", {2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE, 0, 0}, true, U"\U0001F600", 10},
        {"unpaired high surrogate", {2, 0, 0, 0, 0x3D, 0xD8, 0x61, 0, 0, 0}, true, U"\xD83D" U"a", 10},
        {"unpaired low surrogate", {1, 0, 0, 0, 0x00, 0xDE, 0, 0}, true, U"\xDE00", 8},
        {"high surrogate at the end", {1, 0, 0, 0, 0x3D, 0xD8, 0, 0}, true, U"\xD83D", 8},
        {"two high surrogates", {3, 0, 0, 0, 0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE, 0, 0}, true,
            U"\xD83D\U0001F600", 12},
        {"truncated after a high surrogate", {2, 0, 0, 0, 0x3D, 0xD8}, false, U"\xD83D", 6},
        {"hostile count refused before any unit", {0xFF, 0xFF, 0xFF, 0xFF, 0x61, 0}, false, U"", 4},
        {"one unit over the longest text refused", {0x41, 0x42, 0x0F, 0x00, 0x61, 0}, false, U"", 4},
        {"the longest text is read until the data ends", {0x40, 0x42, 0x0F, 0x00, 0x61, 0}, false, U"a", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDataInput input(c.bytes);
        wxString text;
        EXPECT_EQ(input.Stream().ReadString(text), c.result);
        EXPECT_EQ(text, FromUtf32(c.text));
        // The position counts after failures too: the half unit in the 7-byte case is used up, and
        // a refused count leaves the stream at 4, right behind the count.
        EXPECT_EQ(input.Stream().TellI(), static_cast<wxFileOffset>(c.consumed));

        // The compact form reads the same text with the same result.
        MemoryDataInput compactInput(c.bytes);
        CompactString compact;
        EXPECT_EQ(compactInput.Stream().ReadString(compact), c.result);
        EXPECT_TRUE(compact.IsSameAs(FromUtf32(c.text)));
        EXPECT_EQ(compactInput.Stream().TellI(), static_cast<wxFileOffset>(c.consumed));
    }
}

// A failed read tells why when the stream knows: the input ran out, or a
// text claimed too much; a value refused by its reader leaves no reason.
TEST(DataInputStream, FailureTellsWhyReadsStopped)
{
    // The count is 0x80000000 in little-endian. Held in a signed 32-bit number it would be
    // negative and could slip under an upper limit, so the refused length must come back unsigned.
    MemoryDataInput tooLong(Bytes{0x00, 0x00, 0x00, 0x80, 0x61, 0});
    wxString text;
    EXPECT_FALSE(tooLong.Stream().ReadString(text));
    EXPECT_EQ(tooLong.Stream().GetFailure(), BufferedDataInputStream::Failure::TextTooLong);
    EXPECT_EQ(tooLong.Stream().GetRefusedTextLength(), 0x80000000u);

    // Three bytes are one short of an int32. The reason is still None before the read, as the
    // stream learns of the end only by reaching it.
    MemoryDataInput cut(Bytes{1, 2, 3});
    int32_t value = 0;
    EXPECT_EQ(cut.Stream().GetFailure(), BufferedDataInputStream::Failure::None);
    EXPECT_FALSE(cut.Stream().ReadInt32(value));
    EXPECT_EQ(cut.Stream().GetFailure(), BufferedDataInputStream::Failure::InputEnded);

    MemoryDataInput wrong(Bytes{1, 0, 0, 0});
    EXPECT_FALSE(wrong.Stream().ReadExpectedUInt32(0, true));
    EXPECT_EQ(wrong.Stream().GetFailure(), BufferedDataInputStream::Failure::None);
}

TEST(DataInputStream, ReadStringAppendsAndReadsSwapped)
{
    // Big-endian input with count 2, units 0x0061 and 0xD83D, then the terminator. The last unit
    // is a high surrogate with nothing to join, so it is appended alone. The x already in the
    // target must survive, which means that a caller who wants only the new text has to pass an
    // empty target.
    MemoryDataInput input(Bytes{0, 0, 0, 2, 0, 0x61, 0xD8, 0x3D, 0, 0});
    input.Stream().SetSwapBytes(true);
    wxString text = "x";
    EXPECT_TRUE(input.Stream().ReadString(text));
    EXPECT_EQ(text, wxString("xa") + FromUtf32(U"\xD83D"));

    MemoryDataInput compactInput(Bytes{0, 0, 0, 2, 0, 0x61, 0xD8, 0x3D, 0, 0});
    compactInput.Stream().SetSwapBytes(true);
    CompactString compact(wxString("x"));
    EXPECT_TRUE(compactInput.Stream().ReadString(compact));
    EXPECT_TRUE(compact.IsSameAs(wxString("xa") + FromUtf32(U"\xD83D")));
}

TEST(DataInputStream, SwappedAndUnswappedReads)
{
    const Bytes b16 = {0x12, 0x34};
    const Bytes b32 = {0x00, 0x00, 0x00, 0x01};
    const Bytes b64 = {1, 2, 3, 4, 5, 6, 7, 8};
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swapped" : "little-endian");
        // Each pattern goes in twice, once for the unsigned and once for the signed reader of its
        // width.
        MemoryDataInput in(ByteBuilder().Append(b16).Append(b16).Append(b32).Append(b32).Append(b64).Append(b64).Get(),
            0, swap);
        uint16_t u16;
        int16_t i16;
        uint32_t u32;
        int32_t i32;
        uint64_t u64;
        int64_t i64;
        // These are asserts because the variables have no initial values: after a failed read the
        // comparisons below would use them unset.
        ASSERT_TRUE(in.Stream().ReadUInt16(u16) && in.Stream().ReadInt16(i16));
        ASSERT_TRUE(in.Stream().ReadUInt32(u32) && in.Stream().ReadInt32(i32));
        ASSERT_TRUE(in.Stream().ReadUInt64(u64) && in.Stream().ReadInt64(i64));
        // With the low byte first, 0x12, 0x34 is 0x12 + 0x34 * 256 = 0x3412; swapped it is 0x1234.
        // In the same way the 32-bit pattern gives 1 * 2^24 = 16777216 or plain 1.
        EXPECT_EQ(u16, swap ? 0x1234u : 0x3412u);
        EXPECT_EQ(i16, swap ? 0x1234 : 0x3412);
        EXPECT_EQ(u32, swap ? 1u : 16777216u);
        EXPECT_EQ(i32, swap ? 1 : 16777216);
        EXPECT_EQ(u64, swap ? 0x0102030405060708ull : 0x0807060504030201ull);
        EXPECT_EQ(i64, static_cast<int64_t>(u64));
        EXPECT_TRUE(ConsumedExactly(in.Stream()));
    }
}

TEST(DataInputStream, FloatsAndDoublesFollowTheByteOrder)
{
    // 1.5f is 3F C0 00 00 and 1.5 is 3F F8 00 00 00 00 00 00 in big-endian.
    MemoryDataInput little(ByteBuilder().Bytes({0, 0, 0xC0, 0x3F}).Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}).Get());
    MemoryDataInput big(ByteBuilder().Bytes({0x3F, 0xC0, 0, 0}).Bytes({0x3F, 0xF8, 0, 0, 0, 0, 0, 0}).Get(), 0, true);
    for (MemoryDataInput* in : {&little, &big}) {
        float f = 0;
        double d = 0;
        EXPECT_TRUE(in->Stream().ReadFloat(f));
        EXPECT_TRUE(in->Stream().ReadDouble(d));
        // An exact comparison works because 1.5 has an exact binary form in both widths.
        EXPECT_EQ(f, 1.5f);
        EXPECT_EQ(d, 1.5);
    }
}

TEST(DataInputStream, SingleBytesAreNeverSwapped)
{
    // The swap flag is on, yet the bytes must arrive one by one and unchanged. 0x02 shows that a
    // bool is true for a byte other than 1, and 0x80 is -128 as a signed byte.
    MemoryDataInput in(Bytes{0x02, 0x00, 0xFF, 0x80}, 0, true);
    // Both start as the opposite of what is expected, so a read that stores nothing is caught.
    bool yes = false, no = true;
    uint8_t u8 = 0;
    int8_t i8 = 0;
    EXPECT_TRUE(in.Stream().ReadBool(yes));
    EXPECT_TRUE(in.Stream().ReadBool(no));
    EXPECT_TRUE(in.Stream().ReadUInt8(u8));
    EXPECT_TRUE(in.Stream().ReadInt8(i8));
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_EQ(u8, 0xFF);
    EXPECT_EQ(i8, -128);
    bool atEnd = true;
    EXPECT_FALSE(in.Stream().ReadBool(atEnd));
    EXPECT_FALSE(atEnd) << "a failed ReadBool stores false";
}

TEST(DataInputStream, ShortReadsFail)
{
    struct Case
    {
        const char* name;
        // One byte less than the value needs, the longest input that must still fail.
        size_t available;
        DataReader read;
    };
    const std::vector<Case> cases = {
        {"u8", 0, [](BufferedDataInputStream& s) { uint8_t v; return s.ReadUInt8(v); }},
        {"u16", 1, [](BufferedDataInputStream& s) { uint16_t v; return s.ReadUInt16(v); }},
        {"i32", 3, [](BufferedDataInputStream& s) { int32_t v; return s.ReadInt32(v); }},
        {"u64", 7, [](BufferedDataInputStream& s) { uint64_t v; return s.ReadUInt64(v); }},
        {"float", 3, [](BufferedDataInputStream& s) { float v; return s.ReadFloat(v); }},
        {"double", 7, [](BufferedDataInputStream& s) { double v; return s.ReadDouble(v); }},
        {"skip", 3, [](BufferedDataInputStream& s) { return s.SkipInt32(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fill value does not matter, since these reads have to fail on length alone.
        MemoryDataInput in(Bytes(c.available, 0x55));
        EXPECT_FALSE(c.read(in.Stream()));
    }
}

TEST(DataInputStream, ExpectReaders)
{
    // The flag given to the reader decides whether a different value fails the read. Unchecked, a
    // difference is accepted, but the bytes must still be there: three bytes for a u32 fail even
    // then.
    struct Case
    {
        const char* name;
        Bytes bytes;
        DataReader read;
        bool result;
    };
    // A NaN is unequal even to itself, so the reader answers false although the input bytes,
    // 0x7FC00000, are a quiet NaN as well.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"u32 differs, checked", {1, 0, 0, 0}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt32(0, true); }, false},
        {"u32 differs, unchecked", {1, 0, 0, 0}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt32(0, false); }, true},
        {"u32 matches, checked", {0, 0, 0, 0}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt32(0, true); }, true},
        {"u32 matches, unchecked", {0, 0, 0, 0}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt32(0, false); }, true},
        {"u32 short, unchecked", {0, 0, 0}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt32(0, false); }, false},
        {"i32 minus one", {0xFF, 0xFF, 0xFF, 0xFF}, [](BufferedDataInputStream& s) { return s.ReadExpectedInt32(-1, true); }, true},
        {"u8", {7}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt8(7, true); }, true},
        {"i8", {0xFF}, [](BufferedDataInputStream& s) { return s.ReadExpectedInt8(-1, true); }, true},
        {"char", {0x41}, [](BufferedDataInputStream& s) { return s.ReadExpectedChar('B', true); }, false},
        {"u16", {0x34, 0x12}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt16(0x1234, true); }, true},
        {"i16", {0xFE, 0xFF}, [](BufferedDataInputStream& s) { return s.ReadExpectedInt16(-2, true); }, true},
        {"u64", {1, 0, 0, 0, 0, 0, 0, 0}, [](BufferedDataInputStream& s) { return s.ReadExpectedUInt64(1, true); }, true},
        {"float", {0, 0, 0xC0, 0x3F}, [](BufferedDataInputStream& s) { return s.ReadExpectedFloat(1.5f, true); }, true},
        {"float NaN never matches", {0, 0, 0xC0, 0x7F}, [nan](BufferedDataInputStream& s) { return s.ReadExpectedFloat(nan, true); }, false},
        {"double", {0, 0, 0, 0, 0, 0, 0, 0}, [](BufferedDataInputStream& s) { return s.ReadExpectedDouble(0.0, true); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDataInput in(c.bytes);
        EXPECT_EQ(c.read(in.Stream()), c.result);
        // A refused value is used up just like an accepted one, so reading it again as something
        // else takes a seek back.
        EXPECT_EQ(in.Stream().TellI(), static_cast<wxFileOffset>(c.bytes.size())) << "the value is consumed";
    }
    // The comparison comes after the swap: 0x12, 0x34 becomes 0x1234 and matches, where the
    // unswapped 0x3412 would not.
    MemoryDataInput swapped(Bytes{0x12, 0x34}, 0, true);
    EXPECT_TRUE(swapped.Stream().ReadExpectedUInt16(0x1234, true));
}

// The null pointer is refused before any byte is taken, so the position stays 0 although four
// bytes are available.
TEST(DataInputStream, NullObjectReadsNothing)
{
    MemoryDataInput in(Bytes{1, 2, 3, 4});
    EXPECT_FALSE(in.Stream().ReadObject(nullptr));
    EXPECT_EQ(in.Stream().TellI(), 0);
}

TEST(DataInputStream, ValuesCrossingBufferRefills)
{
    ByteBuilder builder;
    // One record is 1 + 4 + 12 + 8 = 25 bytes, where the text takes 4 for its count, 6 for three
    // units and 2 for the terminator. As 25 and the buffer size of 16 share no factor, the records
    // start at ever different offsets within 16 bytes, and the refills cut numbers and texts in
    // different places.
    for (uint32_t i = 0; i < 100; ++i)
        builder.U8(static_cast<uint8_t>(i)).U32(i * 7919u).Str(u"x\U0001F600").U64(i);
    MemoryDataInput in(builder.Get(), 0, false, 16);
    for (uint32_t i = 0; i < 100; ++i) {
        uint8_t a;
        uint32_t b;
        wxString text;
        uint64_t d;
        // Asserting stops at the first bad record, since the ones after it would be read from the
        // wrong offset and only add noise.
        ASSERT_TRUE(in.Stream().ReadUInt8(a) && in.Stream().ReadUInt32(b) && in.Stream().ReadString(text) &&
                    in.Stream().ReadUInt64(d));
        ASSERT_EQ(a, i);
        ASSERT_EQ(b, i * 7919u);
        ASSERT_EQ(text, FromUtf32(U"x\U0001F600"));
        ASSERT_EQ(d, i);
    }
    EXPECT_TRUE(ConsumedExactly(in.Stream()));
}

TEST(DataInputStream, SeekAndTell)
{
    ByteBuilder builder;
    // Value i sits at offset 4 * i, so the number read after a seek proves where the stream really
    // is: offset 36 must give 9. The data is 256 bytes long.
    for (uint32_t i = 0; i < 64; ++i)
        builder.U32(i);
    MemoryDataInput in(builder.Get(), 0, false, 16);
    BufferedDataInputStream& s = in.Stream();
    uint32_t v = 0;
    struct Case
    {
        wxFileOffset offset;
        wxSeekMode mode;
        wxFileOffset reached;
    };
    // The order matters because the cases share one stream. Reading at 40 leaves the position at
    // 44, so -8 from there is 36; counting from where the parent stream has been read ahead to
    // would miss it. From the end, 256 - 16 is 240.
    const std::vector<Case> cases = {
        {40, wxFromStart, 40}, {-8, wxFromCurrent, 36}, {200, wxFromStart, 200},
        {-16, wxFromEnd, 240}, {4, wxFromStart, 4}, {-1, wxFromStart, wxInvalidOffset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        const wxFileOffset reached = s.SeekI(c.offset, c.mode);
        EXPECT_EQ(reached, c.reached);
        // A refused seek has no position to check. The seek to 0 after the loop shows that the
        // stream can still be used.
        if (reached == wxInvalidOffset)
            continue;
        EXPECT_EQ(s.TellI(), reached);
        ASSERT_TRUE(s.ReadUInt32(v));
        EXPECT_EQ(v, static_cast<uint32_t>(reached / 4));
        EXPECT_EQ(s.TellI(), reached + 4);
    }
    EXPECT_TRUE(s.SeekI(0) == 0 && s.SkipInt32() && s.ReadUInt32(v));
    EXPECT_EQ(v, 1u);
}

TEST(DataInputStream, TruncatedFixtureFailsAtEveryByte)
{
    // The fixture must not end in a text. ReadString answers true when the data stops inside a
    // count or before a terminator, so only the read behind it notices such a cut: if the empty
    // text's count is cut, ReadDouble is what fails. The closing int32 makes sure that a
    // fixed-size read comes last.
    const Bytes fixture = ByteBuilder()
                              .U8(1)
                              .I16(-2)
                              .Str(u"name\U0001F600")
                              .U32(0)
                              .Str(u"")
                              .F64(2.5)
                              .I32(-1)
                              .Get();
    // The chain stops at the first failed read, and the name is compared only once the reads have
    // all succeeded.
    auto read = [](BufferedDataInputStream& s) {
        uint8_t a;
        int16_t b;
        wxString name, empty;
        double d;
        int32_t ref;
        return s.ReadUInt8(a) && s.ReadInt16(b) && s.ReadString(name) && s.ReadExpectedUInt32(0, true) &&
               s.ReadString(empty) && s.ReadDouble(d) && s.ReadInt32(ref) && name == L"name\U0001F600";
    };
    EXPECT_TRUE(ReadsExactly(fixture, read));
    EXPECT_TRUE(EveryTruncationFails(fixture, read));
}
