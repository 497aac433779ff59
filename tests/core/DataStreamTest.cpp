/*
 * Checks BufferedDataOutputStream by the exact bytes it hands to its parent stream, and by reading
 * them back through BufferedDataInputStream so that both sides keep to one format. Writes collect
 * in a buffer and go to the parent when it fills or at Flush, so the tests flush before they look
 * at the parent. Two kinds of failure are kept apart: a value the writer refuses leaves the output
 * untouched, while a parent that refuses bytes makes later writes fail too.
 */
#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Runs the writes against a memory stream and returns what arrived there. The flush has to come
// before the copy, because bytes still in the buffer are not in the memory stream yet, and the
// inner block ends the buffered stream before its parent is read. Only the result of Flush is
// checked, not those of the single writes.
std::vector<uint8_t> Written(const std::function<void(BufferedDataOutputStream&)>& write)
{
    wxMemoryOutputStream memory;
    {
        BufferedDataOutputStream out(memory);
        write(out);
        EXPECT_TRUE(out.Flush());
    }
    std::vector<uint8_t> bytes(memory.GetLength());
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(DataStream, StringsOnFile)
{
    // An empty text is just its zero count, without the terminator that abc gets: 4 bytes against
    // 4 + 6 + 2 = 12. The reader counts on this and takes nothing more after a zero count.
    EXPECT_EQ(Written([](BufferedDataOutputStream& s) { s.WriteString(wxString()); }),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(Written([](BufferedDataOutputStream& s) { s.WriteString("abc"); }),
              (std::vector<uint8_t>{3, 0, 0, 0, 0x61, 0, 0x62, 0, 0x63, 0, 0, 0}));
}

#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <utility>

TEST(DataStream, WritersAreLittleEndianByteExact)
{
    using Bytes = std::vector<uint8_t>;
    // The low byte comes first, so 0x1234 becomes 0x34, 0x12. A text's count is in 16-bit units
    // and not in characters: a followed by U+1F600 has count 3, one unit for the a and two for the
    // pair 0xD83D, 0xDE00.
    const std::vector<std::pair<DataWriter, Bytes>> cases = {
        {[](BufferedDataOutputStream& s) { return s.WriteBool(true); }, {1}},
        {[](BufferedDataOutputStream& s) { return s.WriteBool(false); }, {0}},
        {[](BufferedDataOutputStream& s) { return s.WriteUInt8(0xAB); }, {0xAB}},
        {[](BufferedDataOutputStream& s) { return s.WriteInt8(-1); }, {0xFF}},
        {[](BufferedDataOutputStream& s) { return s.WriteUInt16(0x1234); }, {0x34, 0x12}},
        {[](BufferedDataOutputStream& s) { return s.WriteInt16(-2); }, {0xFE, 0xFF}},
        {[](BufferedDataOutputStream& s) { return s.WriteUInt32(0x2E646174); }, {0x74, 0x61, 0x64, 0x2E}},
        {[](BufferedDataOutputStream& s) { return s.WriteInt32(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {[](BufferedDataOutputStream& s) { return s.WriteUInt64(0x0102030405060708ull); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {[](BufferedDataOutputStream& s) { return s.WriteInt64(-2); }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {[](BufferedDataOutputStream& s) { return s.WriteFloat(1.5f); }, {0, 0, 0xC0, 0x3F}},
        {[](BufferedDataOutputStream& s) { return s.WriteDouble(1.5); }, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {[](BufferedDataOutputStream& s) { return s.WriteString(L"\u00E9"); }, {1, 0, 0, 0, 0xE9, 0, 0, 0}},
        {[](BufferedDataOutputStream& s) { return s.WriteString(L"a\U0001F600"); },
            {3, 0, 0, 0, 0x61, 0, 0x3D, 0xD8, 0x00, 0xDE, 0, 0}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(WriteBytes(cases[i].first), cases[i].second);
    }
    // With the swap flag every value of several bytes comes out the other
    // way round, strings unit by unit, and reads back through a swapping
    // input stream.
    const Bytes swapped = WriteBytes([](BufferedDataOutputStream& s) {
        s.SetSwapBytes(true);
        return s.WriteUInt16(0x1234) && s.WriteInt32(-2) && s.WriteDouble(1.5) && s.WriteUInt8(7) &&
               s.WriteString(L"\u00E9") && s.WriteReference(0x01020304);
    });
    // The text starts after the single 7, with count 0, 0, 0, 1, unit 0, 0xE9 and a zero
    // terminator. The reference follows as four plain bytes, which is why ReadInt32 can read it
    // back.
    EXPECT_EQ(swapped, (Bytes{0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFE, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 1, 0,
                              0xE9, 0, 0, 1, 2, 3, 4}));
    EXPECT_TRUE(ReadsExactly(
        swapped,
        [](BufferedDataInputStream& in) {
            uint16_t a = 0;
            int32_t b = 0;
            double c = 0;
            uint8_t d = 0;
            wxString e;
            int32_t f = 0;
            return in.ReadUInt16(a) && in.ReadInt32(b) && in.ReadDouble(c) && in.ReadUInt8(d) && in.ReadString(e) &&
                   in.ReadInt32(f) && a == 0x1234 && b == -2 && c == 1.5 && d == 7 && e == L"\u00E9" &&
                   f == 0x01020304;
        },
        kTestDataVersion, true));
}

TEST(DataStream, StringsRoundTrip)
{
    // U+10000 is the first code point that needs a surrogate pair. The 5000 letters take 4 + 10000
    // + 2 = 10006 bytes.
    const std::vector<wxString> texts = {wxString(), L"abc", L"\u00C9cole \u00FC\u00DF", L"\U0001F600\U00010000x",
        wxString(L'z', 5000)};
    for (const wxString& text : texts) {
        const auto bytes = WriteBytes([&](BufferedDataOutputStream& s) { return s.WriteString(text); });
        wxString back;
        EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& s) { return s.ReadString(back); }));
        EXPECT_EQ(back, text);
    }
}

// A text of the longest length reads back; one unit more (a character
// above U+FFFF counts two) is refused by the writer, since no load would
// read it back, and writes nothing.
TEST(DataStream, TextsLongerThanTheFormatHoldsAreNotWritten)
{
    const wxString longest(L'x', vex::kMaxTextLength);
    const wxString tooLong = longest + L"y";
    // One character fewer than the limit plus one that takes two units makes kMaxTextLength + 1
    // units. A check that counted characters would find exactly the limit and let it pass.
    const wxString tooLongInUnits = wxString(L'x', vex::kMaxTextLength - 1) + wxString(L"\U0001F600");
    const auto bytes = WriteBytes([&](BufferedDataOutputStream& s) { return s.WriteString(longest); });
    wxString back;
    EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& s) { return s.ReadString(back); }));
    EXPECT_EQ(back, longest);

    for (const wxString& text : {tooLong, tooLongInUnits}) {
        wxMemoryOutputStream memory;
        BufferedDataOutputStream out(memory);
        EXPECT_FALSE(out.WriteString(text));
        EXPECT_FALSE(out.WriteString(CompactString(text)));
        // Flush still succeeds, since a refused text is no error of the stream itself. Callers
        // learn of it only from the result of WriteString.
        EXPECT_TRUE(out.Flush());
        EXPECT_EQ(memory.GetLength(), 0);
    }
}

TEST(DataStream, NullObjectWritesNothing)
{
    wxMemoryOutputStream memory;
    BufferedDataOutputStream out(memory);
    EXPECT_FALSE(out.IsClientMode());
    // Refused like a text that is too long: not a byte goes out and the flush below still
    // succeeds.
    EXPECT_FALSE(out.WriteObject(nullptr));
    EXPECT_TRUE(out.Flush());
    EXPECT_EQ(memory.GetLength(), 0);
}

namespace {

// Accepts a fixed number of bytes, then refuses every write.
class LimitedOutputStream : public wxOutputStream
{
public:
    explicit LimitedOutputStream(size_t limit) : m_limit(limit) {}

protected:
    // Takes what still fits and reports the rest as an error. With 10 bytes left, a write of 32
    // takes 10, sets the error and leaves 0, so the next write of one byte or more takes nothing.
    size_t OnSysWrite(const void*, size_t size) override
    {
        const size_t taken = std::min(size, m_limit);
        m_limit -= taken;
        if (taken < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }

private:
    // Bytes that can still be accepted; it only goes down.
    size_t m_limit;
};

} // namespace

TEST(DataStream, ParentFailureShowsAtFlushAndAfter)
{
    // Each value takes 4 bytes. Eight of them stay inside a buffer of 1024, so the limit of 10 is
    // met only at Flush. Sixty-four make 256 bytes and overrun a buffer of 16 long before that.
    // The last case has a parent that takes nothing at all.
    struct Case
    {
        size_t bufferSize;
        size_t limit;
        size_t values;
    };
    // A refusal inside the buffer shows at Flush; one while passing on a full
    // buffer shows in the write that filled it.
    for (const Case& c : {Case{1024, 10, 8}, Case{16, 10, 64}, Case{16, 0, 1}}) {
        LimitedOutputStream parent(c.limit);
        BufferedDataOutputStream out(parent, c.bufferSize);
        bool allAccepted = true;
        // The write stands before && so that it runs in each round, even after an earlier one has
        // failed.
        for (size_t i = 0; i < c.values; ++i)
            allAccepted = out.WriteUInt32(static_cast<uint32_t>(i)) && allAccepted;
        EXPECT_FALSE(out.Flush());
        EXPECT_FALSE(out.IsOk());
        EXPECT_FALSE(out.WriteUInt8(1)) << "every write after a failure answers false";
        // Only when all values fit the buffer is it certain that no write saw the refusal: 8 * 4 =
        // 32 fits in 1024, but 64 * 4 = 256 does not fit in 16.
        if (c.values * 4 <= c.bufferSize) {
            EXPECT_TRUE(allAccepted);
        }
    }
}

TEST(DataStream, OutputPositions)
{
    wxMemoryOutputStream memory;
    {
        BufferedDataOutputStream out(memory, 16);
        for (uint32_t i = 0; i < 10; ++i)
            ASSERT_TRUE(out.WriteUInt32(i));
        // Ten values make 40 bytes, more than the buffer of 16 holds, so the position has to
        // include both the bytes already passed on and those still waiting.
        EXPECT_EQ(out.TellO(), 40);
        // Bytes still waiting belong to the old position and must reach the parent before it
        // moves, or they would land at offset 4. The 99 then replaces the value 1, and the reads
        // below check that its neighbours 0 and 2 are unharmed.
        EXPECT_EQ(out.SeekO(4), 4);
        EXPECT_TRUE(out.WriteUInt32(99));
        EXPECT_EQ(out.TellO(), 8);
        EXPECT_TRUE(out.Flush());
    }
    MemoryDataInput in([&] {
        std::vector<uint8_t> bytes(memory.GetLength());
        memory.CopyTo(bytes.data(), bytes.size());
        return bytes;
    }());
    uint32_t a = 0, b = 0, c = 0;
    EXPECT_TRUE(in.Stream().ReadUInt32(a) && in.Stream().ReadUInt32(b) && in.Stream().ReadUInt32(c));
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 99u);
    EXPECT_EQ(c, 2u);
}
