/*
 * Feeds hand-built byte streams to the attribute records and to the two weighting lists, then
 * checks what the getters return and which bytes come back out. A fixture goes through ReaderOf
 * into Read, and Written collects what Write produces; old layouts are expected to come out in the
 * current one. The truncation checks use a separate object, so that values left by the successful
 * read cannot mix with them. Record fixtures end in a table index and a unique ID, while list
 * elements carry neither.
 */
#include "people/JobWeightings.h"
#include "people/NonPlayingData.h"
#include "people/PlayingData.h"
#include "people/PositionWeightings.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> Filled(size_t count, uint8_t value)
{
    return std::vector<uint8_t>(count, value);
}

template <class Object> std::vector<uint8_t> Written(Object& object)
{
    return WriteBytes([&](BufferedDataOutputStream& s) { return object.Write(s); });
}

// The returned reader holds a reference, so the object must outlive it. What was read stays in the
// object for the checks that follow.
template <class Object> DataReader ReaderOf(Object& object)
{
    return [&object](BufferedDataInputStream& s) { return object.Read(s); };
}

// A standalone playing block in the current form: marker, flag, 80 bytes.
std::vector<uint8_t> PlayingBlock(uint8_t value, bool flag = false)
{
    return ByteBuilder().U8(2).Bool(flag).Append(Filled(80, value)).Get();
}

} // namespace

TEST(PlayingData, RecordBodyAcrossVersions)
{
    std::vector<uint8_t> ratings;
    for (int i = 0; i < 80; ++i)
        ratings.push_back(static_cast<uint8_t>(i + 1));
    // Erasing index 42 drops the value 43 and leaves 79 bytes. The value 44 then sits at 42 on
    // file but still belongs at index 43, so a reader that ignored the gap would shift the rest
    // down by one.
    std::vector<uint8_t> without42(ratings);
    without42.erase(without42.begin() + 42);

    struct Case {
        const char* what;
        uint16_t version;
        std::vector<uint8_t> fixture;
        bool reads;
        int8_t byte42;
    };
    // The layouts differ in size: 80 + 4 + 4 = 88 bytes from 1106 on, 79 + 8 = 87 without byte 42,
    // and 79 + 1 + 8 = 88 at 1054, where an extra byte stands before the table index and must be
    // 0.
    const Case cases[] = {
        {"current", 1143, ByteBuilder().Append(ratings).I32(7).I32(41).Get(), true, 43},
        {"first with byte 42", 1106, ByteBuilder().Append(ratings).I32(7).I32(41).Get(), true, 43},
        {"before byte 42", 1100, ByteBuilder().Append(without42).I32(7).I32(41).Get(), true, 0},
        {"first without trailing byte", 1055, ByteBuilder().Append(without42).I32(7).I32(41).Get(), true, 0},
        {"trailing byte 0", 1054, ByteBuilder().Append(without42).U8(0).I32(7).I32(41).Get(), true, 0},
        {"trailing byte 1", 1054, ByteBuilder().Append(without42).U8(1).I32(7).I32(41).Get(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayingData record;
        // The record body has no flag in it, so the flag is raised first to show that Read clears
        // it.
        record.SetFlag(true);
        if (!c.reads) {
            MemoryDataInput in(c.fixture, c.version);
            EXPECT_FALSE(record.Read(in.Stream()));
            continue;
        }
        ASSERT_TRUE(ReadsExactly(c.fixture, ReaderOf(record), c.version));
        EXPECT_EQ(c.fixture.size(), c.version >= 1106 || c.version <= 1054 ? 88u : 87u);
        EXPECT_FALSE(record.GetFlag());
        EXPECT_EQ(record.GetByte(42), c.byte42);
        // This is the last rating, index 79 with value 80. In the 79-byte layouts it comes out
        // right only if the bytes after the gap went back to their own indices.
        EXPECT_EQ(record.GetConcentration(), 80);
        EXPECT_EQ(record.GetTableIndex(), 7);
        EXPECT_EQ(record.GetUniqueID(), 41);
        // Write puts out 80 ratings whatever version was read, so for an old fixture the result
        // differs in byte 42 alone: 0 instead of 43.
        std::vector<uint8_t> expected = ByteBuilder().Append(ratings).I32(7).I32(41).Get();
        expected[42] = static_cast<uint8_t>(c.byte42);
        EXPECT_EQ(Written(record), expected);
        PlayingData truncated;
        EXPECT_TRUE(EveryTruncationFails(c.fixture, ReaderOf(truncated), c.version));
    }
}

TEST(PlayingData, ExtremeValuesRoundTrip)
{
    // 0x80 is -128 as a signed byte, the lowest value a rating can hold.
    const std::vector<uint8_t> fixture = ByteBuilder().Append(Filled(80, 0x80)).I32(3).I32(9).Get();
    PlayingData record;
    ASSERT_TRUE(ReadsExactly(fixture, ReaderOf(record)));
    for (size_t i = 0; i < BasePlayingData::kByteCount; ++i)
        EXPECT_EQ(record.GetByte(i), -128) << i;
    EXPECT_EQ(Written(record), fixture);
}

TEST(PlayingData, CreateNewClearsTheBlock)
{
    PlayingData record;
    // Setting values beforehand makes CreateNew prove that it resets a used record, not just that
    // a fresh one starts at zero.
    record.SetByte(5, 9);
    record.SetFlag(true);
    ASSERT_TRUE(record.CreateNew());
    for (size_t i = 0; i < BasePlayingData::kByteCount; ++i)
        EXPECT_EQ(record.GetByte(i), 0) << i;
    EXPECT_FALSE(record.GetFlag());
    EXPECT_EQ(record.GetTableIndex(), -1);
    EXPECT_GE(record.GetUniqueID(), 0);
    EXPECT_EQ(record.GetRecordType(), 0);
    EXPECT_EQ(record.GetStreamKind(), 0);

    // Deleting through either base returns the item to the record's pool.
    const int32_t used = PlayingData::GetPool().GetUsedCount();
    // Both deletes go through a base pointer, so each base needs a virtual destructor for the item
    // to get back to the pool. Counts are compared with the earlier figure because the pool may
    // already hold other items.
    DatabaseRecord* asRecord = new PlayingData;
    BasePlayingData* asBlock = new PlayingData;
    EXPECT_EQ(PlayingData::GetPool().GetUsedCount(), used + 2);
    delete asRecord;
    delete asBlock;
    EXPECT_EQ(PlayingData::GetPool().GetUsedCount(), used);
}

TEST(NonPlayingData, RecordBody)
{
    std::vector<uint8_t> attributes;
    // The bytes run from 0x80 to 0xA7, all negative when signed. The first and last getters check
    // both ends: index 39 gives -128 + 39 = -89.
    for (int i = 0; i < 40; ++i)
        attributes.push_back(static_cast<uint8_t>(0x80 + i));
    const std::vector<uint8_t> fixture = ByteBuilder().Append(attributes).I32(12).I32(300).Get();
    NonPlayingData record;
    ASSERT_TRUE(ReadsExactly(fixture, ReaderOf(record)));
    EXPECT_EQ(record.GetAttacking(), -128);
    EXPECT_EQ(record.GetCoachingTactical(), -128 + 39);
    EXPECT_EQ(record.GetUniqueID(), 300);
    EXPECT_EQ(Written(record), fixture);
    EXPECT_EQ(fixture.size(), 48u);
    NonPlayingData truncated;
    EXPECT_TRUE(EveryTruncationFails(fixture, ReaderOf(truncated)));

    // The record still holds the values just read, so CreateNew has to replace table index 12 with
    // -1 as well as clear the bytes.
    ASSERT_TRUE(record.CreateNew());
    for (size_t i = 0; i < BaseNonPlayingData::kByteCount; ++i)
        EXPECT_EQ(record.GetByte(i), 0) << i;
    EXPECT_EQ(record.GetTableIndex(), -1);
}

TEST(PositionWeightings, AbsentSlotsAreDroppedAndPresentBytesRewritten)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> fixture;
        size_t elements;
        std::vector<uint8_t> written;
    };
    // The leading count covers slots, absent ones included: three slots with a 0 for the second
    // give two elements and a written count of 2. A non-zero present byte is written back as 1.
    // The old block starts with 1 instead of the marker 2, has no flag byte after it, and is read
    // with the flag set.
    const Case cases[] = {
        {"empty", ByteBuilder().U8(0).Get(), 0, ByteBuilder().U8(0).Get()},
        {"second slot absent",
         ByteBuilder().U8(3).Bool(true).Append(PlayingBlock(1)).U8(0).Bool(true).Append(PlayingBlock(3)).Get(), 2,
         ByteBuilder().U8(2).Bool(true).Append(PlayingBlock(1)).Bool(true).Append(PlayingBlock(3)).Get()},
        {"present byte 2, old block form",
         ByteBuilder().U8(1).U8(2).U8(1).Append(Filled(80, 4)).Get(), 1,
         ByteBuilder().U8(1).Bool(true).Append(PlayingBlock(4, true)).Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PositionWeightings list;
        ASSERT_TRUE(ReadsExactly(c.fixture, ReaderOf(list)));
        EXPECT_EQ(list.GetCount(), c.elements);
        EXPECT_EQ(Written(list), c.written);
        PositionWeightings truncated;
        EXPECT_TRUE(EveryTruncationFails(c.fixture, ReaderOf(truncated)));
    }
}

TEST(PositionWeightings, ReadingTwiceAppends)
{
    PositionWeightings list;
    const std::vector<uint8_t> fixture = ByteBuilder().U8(1).Bool(true).Append(PlayingBlock(6)).Get();
    // Read does not empty the list first, so a caller that wants a fresh list has to call Clear
    // itself.
    for (int pass = 0; pass < 2; ++pass) {
        MemoryDataInput in(fixture, kTestDataVersion);
        ASSERT_TRUE(list.Read(in.Stream()));
    }
    EXPECT_EQ(list.GetCount(), 2u);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(JobWeightings, FortyByteElements)
{
    // Elements here are 40 plain bytes with no marker or flag in front, unlike the playing blocks.
    // The present byte 5 counts as present, and the 0 slot is dropped.
    const std::vector<uint8_t> fixture =
        ByteBuilder().U8(3).Bool(true).Append(Filled(40, 1)).U8(0).U8(5).Append(Filled(40, 0x80)).Get();
    JobWeightings list;
    ASSERT_TRUE(ReadsExactly(fixture, ReaderOf(list)));
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(1)->GetTactics(), -128);
    EXPECT_EQ(Written(list),
              ByteBuilder().U8(2).Bool(true).Append(Filled(40, 1)).Bool(true).Append(Filled(40, 0x80)).Get());
    JobWeightings truncated;
    EXPECT_TRUE(EveryTruncationFails(fixture, ReaderOf(truncated)));
}
