/*
 * Checks the byte body of a club and of its finance part across data versions. ClubBody and
 * Finance write a body by hand in the form of a chosen version, and the tests read it and compare
 * what the club writes back with the newest form. Other tests damage one fixed byte, cut the body
 * short or change a field that readers skip, to tell which bytes must match and which may vary.
 */
#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "world/Club.h"
#include "world/ClubFinance.h"

#include <gtest/gtest.h>

namespace {

// A date without a value takes four bytes: day 0 and year 1900.
ByteBuilder& NullDate(ByteBuilder& b)
{
    return b.I16(0).U16(1900);
}

ByteBuilder& Zeros(ByteBuilder& b, int count)
{
    for (int i = 0; i < count; ++i)
        b.U8(0);
    return b;
}

// A finance body of the version with values the newest form writes back
// unchanged (the later fields at their defaults).
ByteBuilder& Finance(ByteBuilder& b, uint16_t version, uint32_t row8 = 0)
{
    // The first value is the balance that the club answers later as -5000.
    b.I32(-5000).Bool(true).I32(700);
    NullDate(b).I32(40);
    // The conditions follow the order of the bytes, not of the versions: the two bytes from 1106
    // stand before the word from 1038. Sorting them by version would break the layout.
    if (version >= 1106)
        b.I8(0).I8(0);
    if (version >= 1038)
        b.U32(row8);
    if (version >= 1047)
        b.U32(0);
    if (version >= 1058)
        b.F32(0.0f).U16(0);
    if (version >= 1105)
        b.F32(0.0f).F32(0.0f);
    if (version >= 1112)
        b.F32(0.0f);
    return b;
}

// The defaults describe a body the newest version accepts. A test changes single fields: row21
// must be 0 to be read, flags lose their high byte before 1048, and obsolete is written only
// before 1120.
struct ClubFixture
{
    uint16_t version = 1143;
    uint8_t row21 = 0;
    uint16_t flags = 0x81;
    int32_t obsolete = 12345;
};

// Every version condition here must agree with the reader, since one missing or extra field shifts
// all that follows. With the default version the result is the newest form, which serves as the
// expected output for all older ones.
std::vector<uint8_t> ClubBody(const ClubFixture& f)
{
    const uint16_t v = f.version;
    ByteBuilder b;
    b.I32(-1).U8(1).Str(u"x").U8(2).Str(u"").Bool(true).I8(3).U16(1888).I32(-1);
    b.U8(2).I32(9000).I32(100).I32(20000).I8(7);
    if (v >= 1048)
        b.U16(f.flags);
    else
        b.U8(static_cast<uint8_t>(f.flags));
    b.I32(-1).U8(100);
    if (v < 1120)
        b.I32(f.obsolete);
    b.I8(-2).U8(0).U8(0).U8(f.row21);
    Finance(b, v);
    if (v < 1128)
        b.I32(0);
    b.U16(0).U16(0);
    Zeros(b, 18);
    if (v >= 1028)
        Zeros(b, 18);
    b.U16(0).U8(0);
    if (v >= 1106)
        b.U8(0);
    b.U8(0).Bool(false);
    if (v >= 1032)
        b.U8(0);
    b.I8(30).I8(4);
    if (v >= 1106)
        b.I32(0);
    for (int i = 0; i < 4; ++i)
        NullDate(b);
    b.U16(0);
    if (v >= 1043)
        b.I8(-1);
    if (v >= 1050)
        NullDate(b).U8(0);
    // The container block with empty lists.
    b.I8(0).U8(0).U8(0).Str(u"").Str(u"").U8(0).U8(0).U8(0).U16(0);
    Zeros(b, 13 + 4).U8(0).I32(3).I32(77);
    return b.Get();
}

} // namespace

TEST(ClubBody, NewClubIs211BytesAndItsClientFormIs42)
{
    Club club;
    const auto full = WriteBytes([&](BufferedDataOutputStream& s) { return club.Write(s); });
    const auto client = WriteBytes([&](BufferedDataOutputStream& s) { return club.Write(s); }, true);
    EXPECT_EQ(full.size(), 211u);
    ASSERT_EQ(client.size(), 42u);
    // Rows 1 to 9 (22 bytes), then the container's client block of 20.
    EXPECT_TRUE(std::equal(client.begin(), client.begin() + 22, full.begin()));
    EXPECT_TRUE(std::equal(client.end() - 8, client.end(), full.end() - 8));
    // The client block starts at 22 with three bytes and two empty strings of four bytes each, so
    // the kit count is at 22 + 11 = 33. With the last eight bytes that makes 20.
    EXPECT_EQ(client[22], 0); // container kind: club
    EXPECT_EQ(client[33], 0); // no kits
}

TEST(ClubBody, EveryDataVersionReadsAndIsWrittenBackInTheNewestForm)
{
    const std::vector<uint8_t> newest = ClubBody(ClubFixture {});
    // Most entries are pairs around a change of the format, such as 1105 and 1106, so that a
    // condition off by one version fails on one side.
    for (uint16_t version : { 1027, 1028, 1031, 1032, 1042, 1043, 1047, 1048, 1049, 1050, 1057, 1058, 1104,
             1105, 1106, 1111, 1112, 1119, 1120, 1127, 1128, 1143 }) {
        SCOPED_TRACE(version);
        ClubFixture fixture;
        fixture.version = version;
        Club club;
        ASSERT_TRUE(ReadsExactly(
            ClubBody(fixture), [&](BufferedDataInputStream& s) { return club.Read(s); }, version));
        EXPECT_EQ(club.GetYearFounded(), 1888);
        EXPECT_EQ(club.GetTraining(), 7);
        EXPECT_EQ(club.GetMorale(), -2);
        EXPECT_EQ(club.GetBalance(), -5000);
        EXPECT_EQ(club.GetClubFlags(), 0x81);
        EXPECT_TRUE(club.IsPLC());
        EXPECT_EQ(club.GetHardcoreFansPercentage(), 30);
        EXPECT_EQ(club.GetUniqueID(), 77);
        // Old bodies can match the newest one because the later fields hold the defaults a club
        // has when the file lacks them, and 0x81 fits the one-byte flags.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return club.Write(s); }), newest);
    }
}

TEST(ClubBody, FlagsAreOneByteBefore1048AndTwoFrom1048)
{
    for (uint16_t version : { 1047, 1048 }) {
        ClubFixture fixture;
        fixture.version = version;
        // The high bit lies outside the low byte: 1047 stores only 0x01, while 1048 keeps 0x8001.
        fixture.flags = 0x8001;
        Club club;
        ASSERT_TRUE(ReadsExactly(
            ClubBody(fixture), [&](BufferedDataInputStream& s) { return club.Read(s); }, version));
        EXPECT_EQ(club.GetClubFlags(), version == 1047 ? 0x01 : 0x8001) << version;
        // Clearing PLC must touch bit 0 alone, so 0x8001 becomes 0x8000.
        club.SetPLC(false);
        EXPECT_EQ(club.GetClubFlags(), version == 1047 ? 0x00 : 0x8000) << version;
    }
}

TEST(ClubBody, FixedValuesMustMatchAndTheObsoleteValueIsAnyValue)
{
    ClubFixture fixture;
    fixture.row21 = 1;
    Club bad;
    MemoryDataInput in(ClubBody(fixture), 1143);
    EXPECT_FALSE(bad.Read(in.Stream()));

    ClubFixture old;
    old.version = 1119;
    // The value is read past whatever it is, even a negative one.
    old.obsolete = -77;
    Club club;
    EXPECT_TRUE(ReadsExactly(
        ClubBody(old), [&](BufferedDataInputStream& s) { return club.Read(s); }, 1119));

    // Offsets of fixed bytes in the newest body: the -1 of row 9, the 100
    // of row 17, row 21, the finance constants, a byte of each zero block
    // and of the trailer's constants and null dates.
    for (size_t offset : { 22, 46, 50, 70, 84, 96, 101, 120, 136, 138, 142, 160, 165, 167, 170, 172 }) {
        SCOPED_TRACE(offset);
        std::vector<uint8_t> bytes = ClubBody(ClubFixture {});
        // Flipping a bit always changes the byte: 100 becomes 102 and 0 becomes 2. The offsets
        // hold only for the default fixture, as another name length would shift them. For example,
        // the finance part starts at 51, right after row 21, and its row8 follows 19 bytes later
        // at 70.
        bytes[offset] ^= 0x02;
        Club corrupt;
        MemoryDataInput input(bytes, 1143);
        EXPECT_FALSE(corrupt.Read(input.Stream()));
    }
    EXPECT_TRUE(EveryTruncationFails(ClubBody(ClubFixture {}), [](BufferedDataInputStream& s) {
        Club c;
        return c.Read(s);
    }));
}

TEST(ClubFinance, VersionsAndConstants)
{
    // These versions lie around each change inside the finance part, including 1038, which the
    // club test leaves out.
    for (uint16_t version : { 1037, 1038, 1046, 1047, 1057, 1058, 1104, 1105, 1106, 1111, 1112 }) {
        SCOPED_TRACE(version);
        ByteBuilder b;
        Finance(b, version);
        ClubFinance finance;
        ASSERT_TRUE(ReadsExactly(
            b.Get(), [&](BufferedDataInputStream& s) { return finance.Read(s); }, version));
        EXPECT_EQ(finance.GetStadiumRental(), 40);
        EXPECT_EQ(finance.GetAverageSeasonTicketPrice(), 0);
    }
    ByteBuilder bad;
    // A row8 of 1 instead of 0 must make the read fail.
    Finance(bad, 1143, 1);
    ClubFinance finance;
    MemoryDataInput in(bad.Get(), 1143);
    EXPECT_FALSE(finance.Read(in.Stream()));
}
