/*
 * Checks the small arrays of numbers and of strings, which are stored as one count byte followed
 * by their values. The helpers wrap an array as reader and writer callbacks for a shared
 * round-trip check. The remaining tests pin what the single byte brings with it: indexes wrap at
 * 256, a list holds at most 255 entries, and reading adds to what is there as long as the total
 * fits.
 */
#include "core/EditorDataArray.h"
#include "core/StringArray.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both callbacks refer to the caller's array, so it must outlive them.
template <class Array> DataReader ReaderOf(Array& array)
{
    return [&array](BufferedDataInputStream& s) { return array.Read(s); };
}

template <class Array> DataWriter WriterOf(Array& array)
{
    return [&array](BufferedDataOutputStream& s) { return array.Write(s); };
}

// Reads fixture into a fresh array, checks it is consumed exactly and that
// the array writes the same bytes back.
template <class Array> void ExpectRoundTrip(const std::vector<uint8_t>& fixture)
{
    Array array;
    ASSERT_TRUE(ReadsExactly(fixture, ReaderOf(array)));
    EXPECT_EQ(WriteBytes(WriterOf(array)), fixture);
}

} // namespace

TEST(EditorDataArray, EachValueTypeReadsWhatItWrites)
{
    ExpectRoundTrip<Int8Array>(ByteBuilder().U8(3).I8(-128).I8(0).I8(127).Get());
    ExpectRoundTrip<Int16Array>(ByteBuilder().U8(2).I16(-2).I16(30000).Get());
    ExpectRoundTrip<Float32Array>(ByteBuilder().U8(2).F32(0.5f).F32(-1.25f).Get());
    ExpectRoundTrip<Int8Array>(ByteBuilder().U8(0).Get());

    Int16Array truncated;
    EXPECT_TRUE(EveryTruncationFails(ByteBuilder().U8(2).I16(-2).I16(30000).Get(), ReaderOf(truncated)));
}

TEST(EditorDataArray, GetAtTakesTheIndexAsAByte)
{
    Int16Array array;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(array.Add(static_cast<int16_t>(100 + i)));
    // Only the low byte of the index counts: 257 becomes 1 and finds 101. Index 3 is past the end
    // and yields 0 instead of failing.
    EXPECT_EQ(array.GetAt(1), 101);
    EXPECT_EQ(array.GetAt(3), 0);
    EXPECT_EQ(array.GetAt(257), 101);
}

TEST(EditorDataArray, ByteCountLimitsTheList)
{
    Int8Array array;
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(array.Add(1));
    EXPECT_FALSE(array.Add(1));
    EXPECT_EQ(array.GetCount(), 255u);
    // One count byte and 255 values of one byte each.
    EXPECT_EQ(WriteBytes(WriterOf(array)).size(), 256u);

    // A second list read into a full one would need a count of 256.
    MemoryDataInput in(ByteBuilder().U8(1).I8(5).Get(), kTestDataVersion);
    EXPECT_FALSE(array.Read(in.Stream()));
    EXPECT_EQ(array.GetCount(), 255u);
}

TEST(EditorDataArray, ReadingAppends)
{
    Int8Array array;
    ASSERT_TRUE(array.Add(9));
    MemoryDataInput in(ByteBuilder().U8(1).I8(5).Get(), kTestDataVersion);
    ASSERT_TRUE(array.Read(in.Stream()));
    // The count written is that of the combined list: 2, then the old 9, then the 5 just read.
    EXPECT_EQ(WriteBytes(WriterOf(array)), (std::vector<uint8_t>{2, 9, 5}));
}

TEST(StringArray, ReadsWhatItWrites)
{
    // An empty string between two others must keep its place, and the accented one checks text
    // outside ASCII.
    ExpectRoundTrip<StringArray>(ByteBuilder().U8(3).Str(u"Alpha").Str(u"").Str(u"\u00e9t\u00e9").Get());
    ExpectRoundTrip<StringArray>(ByteBuilder().U8(0).Get());

    // The string reader takes a missing string as empty, so what must fail
    // is a missing count and a string cut inside its text.
    StringArray noCount;
    MemoryDataInput empty({}, kTestDataVersion);
    EXPECT_FALSE(noCount.Read(empty.Stream()));
    StringArray cut;
    // The string announces three characters, but only one follows.
    MemoryDataInput in(ByteBuilder().U8(1).U32(3).U16('a').Get(), kTestDataVersion);
    EXPECT_FALSE(cut.Read(in.Stream()));
}

TEST(StringArray, ItemTakesTheIndexAsAByte)
{
    StringArray array;
    ASSERT_TRUE(array.Add("zero"));
    ASSERT_TRUE(array.Add("one"));
    EXPECT_EQ(array.Item(1), "one");
    // 256 wraps to 0, while index 2 is really past the end and gives an empty string.
    EXPECT_EQ(array.Item(256), "zero");
    EXPECT_TRUE(array.Item(2).empty());
    array.Clear();
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_TRUE(array.Item(0).empty());
}

TEST(StringArray, ByteCountLimitsTheList)
{
    StringArray array;
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(array.Add("x"));
    EXPECT_FALSE(array.Add("x"));
    // Adding one more string would exceed the count byte, so the read fails and leaves the 255
    // entries in place.
    MemoryDataInput in(ByteBuilder().U8(1).Str(u"y").Get(), kTestDataVersion);
    EXPECT_FALSE(array.Read(in.Stream()));
    EXPECT_EQ(array.GetCount(), 255u);
    EXPECT_EQ(WriteBytes(WriterOf(array))[0], 255);
}
