/*
 * Checks how the attribute blocks of players and non-players are read, written, reset and reached
 * by name. Fixtures are built byte by byte, read into a block and compared both through the named
 * getters and by writing the block out again. Every shortened form of a fixture must fail to read.
 * Other tests fill a block by index, so that a getter's result tells which byte it reads.
 */
#include "people/BaseNonPlayingData.h"
#include "people/BasePlayingData.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each byte is one more than the one before it, so Ramp(80) holds 1 to 80 and byte i holds i + 1.
// A byte read from the wrong place then gives a wrong value.
std::vector<uint8_t> Ramp(size_t count, int first = 1)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<uint8_t>(first + static_cast<int>(i)));
    return bytes;
}

// The 80 bytes as a file before version 1106 holds them: byte 42 missing.
std::vector<uint8_t> Without42(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> old(bytes);
    // The bytes after it move down by one, leaving 79. A reader that did not allow for this would
    // take each later rating from its neighbour.
    old.erase(old.begin() + 42);
    return old;
}

} // namespace

TEST(BasePlayingData, StandaloneForms)
{
    const std::vector<uint8_t> ratings = Ramp(80);
    struct Case {
        const char* what;
        std::vector<uint8_t> fixture;
        uint16_t version;
        bool flag;
        int8_t byte42;
    };
    // A first byte of 0 or 1 is the flag itself, and the 80 ratings follow at once. From 2 up it
    // is a marker and the flag comes in the next byte, where any value but 0 counts as set, as the
    // 7 shows. The last case has a version below 1106, so byte 42 is absent and must come out as
    // 0.
    const Case cases[] = {
        {"old form, flag set", ByteBuilder().U8(1).Append(ratings).Get(), 1143, true, 43},
        {"old form, flag clear", ByteBuilder().U8(0).Append(ratings).Get(), 1143, false, 43},
        {"marker, flag clear", ByteBuilder().U8(2).Bool(false).Append(ratings).Get(), 1143, false, 43},
        {"marker, flag set", ByteBuilder().U8(2).U8(7).Append(ratings).Get(), 1143, true, 43},
        {"larger marker", ByteBuilder().U8(9).Bool(true).Append(ratings).Get(), 1143, true, 43},
        {"before byte 42", ByteBuilder().U8(2).Bool(true).Append(Without42(ratings)).Get(), 1105, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BasePlayingData block;
        // A leftover 99 would show that reading had not touched byte 42, which matters most for
        // the form that does not contain it.
        block.SetByte(42, 99);
        ASSERT_TRUE(ReadsExactly(c.fixture, [&](BufferedDataInputStream& s) { return block.Read(s); }, c.version));
        EXPECT_EQ(block.GetFlag(), c.flag);
        EXPECT_EQ(block.GetGoalkeeper(), 1);
        EXPECT_EQ(block.GetByte(42), c.byte42);
        // The last rating, byte 79, must be 80 in every form. This proves that the bytes after 42
        // land in their places when 42 is missing.
        EXPECT_EQ(block.GetConcentration(), 80);
        // Writing gives one form whatever was read: the marker 2, the flag as a plain bool, then
        // all 80 ratings. A flag read as 7 is therefore written as true.
        std::vector<uint8_t> expected = ByteBuilder().U8(2).Bool(c.flag).Append(ratings).Get();
        // The marker and the flag come first, so byte 42 of the block is at index 44 of the
        // output.
        expected[2 + 42] = static_cast<uint8_t>(c.byte42);
        const std::vector<uint8_t> written = WriteBytes([&](BufferedDataOutputStream& s) { return block.Write(s); });
        EXPECT_EQ(written.size(), 82u);
        EXPECT_EQ(written, expected);
        BasePlayingData truncated;
        EXPECT_TRUE(EveryTruncationFails(
            c.fixture, [&](BufferedDataInputStream& s) { return truncated.Read(s); }, c.version));
    }
}

TEST(BasePlayingData, NamedBytesAndCodes)
{
    BasePlayingData block;
    // Each byte holds its own index, so the value a getter returns is the position it reads.
    for (size_t i = 0; i < BasePlayingData::kByteCount; ++i)
        block.SetByte(i, static_cast<int>(i));
    struct Case {
        int8_t value;
        int byte;
        uint32_t code;
    };
    const Case cases[] = {
        {block.GetGoalkeeper(), 0, vex::FourCC("goal")},
        {block.GetFreeRole(), 8, vex::FourCC("frro")},
        {block.GetWingBackRightSide(), 24, vex::FourCC("wbrs")},
        {block.GetThrowing(), 41, vex::FourCC("thro")},
        {block.GetAnticipation(), 43, vex::FourCC("anti")},
        {block.GetWorkRate(), 55, vex::FourCC("wkrt")},
        {block.GetDetermination(), 77, vex::FourCC("dete")},
        {block.GetConcentration(), 79, vex::FourCC("cnct")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.byte);
        EXPECT_EQ(BasePlayingData::FindByteForCode(c.code), c.byte);
    }
    // A code that names no byte of the block gives -1, which cannot be mistaken for a position.
    EXPECT_EQ(BasePlayingData::FindByteForCode(vex::FourCC("unid")), -1);
    EXPECT_EQ(BasePlayingData::FindByteForCode(vex::FourCC("phmr")), -1);

    int named = 0;
// The attribute list is a macro that applies its argument to each entry. Here every entry becomes
// one increment, which counts the named bytes: 70 of the 80.
#define VEX_COUNT_NAMED(Name, byte, code) ++named;
    VEX_PLAYING_ATTRIBUTES(VEX_COUNT_NAMED)
#undef VEX_COUNT_NAMED
    EXPECT_EQ(named, 70);

    // Setters keep only the low eight bits and read them as signed: 300 - 256 is 44, and 200 - 256
    // is -56. Nothing is clamped.
    block.SetCrossing(300);
    EXPECT_EQ(block.GetCrossing(), 44);
    block.SetCrossing(200);
    EXPECT_EQ(block.GetCrossing(), -56);
}

TEST(BasePlayingData, ResetClearsUnnamedBytesAndFlag)
{
    BasePlayingData block;
    // Filled by index and not by name, so that the ten bytes without a name are set as well and
    // Reset has to clear them.
    for (size_t i = 0; i < BasePlayingData::kByteCount; ++i)
        block.SetByte(i, -1);
    block.SetFlag(true);
    block.Reset();
    for (size_t i = 0; i < BasePlayingData::kByteCount; ++i)
        EXPECT_EQ(block.GetByte(i), 0) << i;
    EXPECT_FALSE(block.GetFlag());
}

TEST(BaseNonPlayingData, FortyBytes)
{
    // The byte 0x80 is -128 when read as signed, so a getter returning an unsigned value would
    // give 128 instead. This block has neither marker nor flag: the 40 bytes are the whole form,
    // and they are written back unchanged.
    const std::vector<uint8_t> fixture(40, 0x80);
    BaseNonPlayingData block;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& s) { return block.Read(s); }));
    EXPECT_EQ(block.GetAttacking(), -128);
    EXPECT_EQ(block.GetCoachingTactical(), -128);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return block.Write(s); }), fixture);
    BaseNonPlayingData truncated;
    EXPECT_TRUE(EveryTruncationFails(fixture, [&](BufferedDataInputStream& s) { return truncated.Read(s); }));

    for (size_t i = 0; i < BaseNonPlayingData::kByteCount; ++i)
        block.SetByte(i, static_cast<int>(i));
    EXPECT_EQ(block.GetDetermination(), 13);
    EXPECT_EQ(block.GetAttribute26(), 26);
    EXPECT_EQ(block.GetAttribute38(), 38);
    EXPECT_EQ(block.GetCoachingTactical(), 39);
    block.SetTactics(300);
    EXPECT_EQ(block.GetTactics(), 44);
    block.SetTactics(200);
    EXPECT_EQ(block.GetTactics(), -56);
    block.Reset();
    for (size_t i = 0; i < BaseNonPlayingData::kByteCount; ++i)
        EXPECT_EQ(block.GetByte(i), 0) << i;
}
