/*
 * Checks the smaller records around a player: international data, extra playing data, league data,
 * career values and person data. Helpers build the bytes of a given version, a part reads them,
 * and Written gives back its bytes for comparison with the current layout. Parts that name a
 * nation or club keep the number until LinkUp looks it up in the shared Database, by table index
 * or by unique ID depending on the part. Tests that link clear the Database before filling it and
 * again at the end.
 */
#include "database/Database.h"
#include "people/ExtraPlayingData.h"
#include "people/InternationalPlayerData.h"
#include "people/MLSPlayerData.h"
#include "people/PersonData.h"
#include "people/PlayerCareerStats.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/ReferenceCount.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

// Works for any type whose Write takes the output stream and reports success, so the parts need no
// common base class here.
template <class Part> std::vector<uint8_t> Written(Part& part)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return part.Write(out); });
}

// An international body of an object version as a file of a data version
// holds it: first date day 5 of 2001, second date day 6 of 2002, nation 3,
// the data-version byte 7 and the object-version byte 8.
std::vector<uint8_t> InternationalBody(int16_t objectVersion, uint16_t dataVersion)
{
    const int v = objectVersion;
    ByteBuilder b;
    // These fields take 8 bytes, which puts the data-version byte that may follow at offset 8.
    b.I16(objectVersion).I16(5).U16(2001).U8(0).U8(0);
    // From data version 1115 a byte and a four-byte date stand here; older files have a single
    // word in their place.
    if (dataVersion >= 1115)
        b.I8(7).I16(0).U16(1900);
    else
        b.I16(0);
    // Object version 12 adds these four bytes in the middle, ahead of the second date, and not
    // only at the end like the versions before it.
    if (v == 12)
        b.I32(-1);
    b.I16(6).U16(2002).I32(3);
    // From here on the pieces pile up: a body of version 6 holds those of versions 2 to 6 in this
    // order.
    if (v >= 2)
        b.U8(0);
    if (v >= 3)
        b.U8(0);
    if (v >= 4)
        b.I16(-1);
    if (v >= 5)
        b.U8(0).I16(0).U16(1900).I16(-1).U8(0).U8(0);
    if (v >= 6)
        b.I16(0).U16(1900);
    if (v >= 7)
        b.I16(0).U16(1900);
    if (v >= 8)
        b.U8(0);
    if (v >= 9)
        b.U8(0);
    // In a version 12 body at data version 1143 this byte lands at offset 48, which the round-trip
    // test relies on.
    if (v >= 10)
        b.I8(8);
    if (v >= 11)
        b.U8(0);
    if (v >= 12)
        b.U8(0).I32(-1);
    return b.Get();
}

TEST(InternationalPlayerData, ObjectVersionsOneToTwelveReadAndAreWrittenAsTwelve)
{
    // The object version and the data version vary on their own, so all 36 pairs are read.
    for (int16_t v = 1; v <= 12; ++v) {
        for (uint16_t dataVersion : {uint16_t(1114), uint16_t(1115), uint16_t(1143)}) {
            InternationalPlayerData part;
            ASSERT_TRUE(ReadsExactly(InternationalBody(v, dataVersion),
                                     [&](BufferedDataInputStream& in) { return part.Read(in); }, dataVersion))
                << v << " at " << dataVersion;
            EXPECT_EQ(ShortDate(5, 2001), part.GetFirstDate());
            EXPECT_EQ(ShortDate(6, 2002), part.GetSecondDate());
            EXPECT_EQ(dataVersion >= 1115 ? 7 : 0, part.GetDataVersionByte());
            EXPECT_EQ(v >= 10 ? 8 : 0, part.GetObjectVersionByte());
            auto expected = InternationalBody(12, 1143);
            // The expected body is the full version 12 one. A byte the source lacked must come out
            // as 0, so offset 8 is cleared for data versions below 1115 and offset 48 for object
            // versions below 10.
            if (dataVersion < 1115)
                expected[8] = 0;
            if (v < 10)
                expected[48] = 0;
            EXPECT_EQ(expected, Written(part)) << v << " at " << dataVersion;
        }
    }
    // Guards the fixed offsets 8 and 48 used above: a change of layout in the helper would show up
    // in the total of 55 bytes.
    EXPECT_EQ(55u, InternationalBody(12, 1143).size());
}

TEST(InternationalPlayerData, ObjectVersionsZeroAndThirteenAreRefused)
{
    for (int16_t v : {int16_t(0), int16_t(13), int16_t(-1)}) {
        auto bytes = InternationalBody(12, 1143);
        // The version is the first word, low byte first, so 13 becomes 0D 00 and -1 becomes FF FF.
        // The rest stays a valid version 12 body, which leaves the version as the sole reason to
        // refuse it.
        bytes[0] = static_cast<uint8_t>(v);
        bytes[1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
        InternationalPlayerData part;
        MemoryDataInput in(bytes, 1143);
        EXPECT_FALSE(part.Read(in.Stream())) << v;
    }
    EXPECT_TRUE(EveryTruncationFails(InternationalBody(12, 1143), [](BufferedDataInputStream& in) {
        InternationalPlayerData part;
        return part.Read(in);
    }));
}

TEST(InternationalPlayerData, NationResolvesByTableIndex)
{
    Database::Get()->Clear();
    NationTable& nations = *Database::Get()->GetNationTable();
    // The body names nation 3, so four records are needed for that index to exist.
    for (int i = 0; i < 4; ++i)
        nations.AddRecord(new Nation);
    InternationalPlayerData part;
    MemoryDataInput in(InternationalBody(12, 1143), 1143);
    ASSERT_TRUE(part.Read(in.Stream()));
    part.LinkUp(*Database::Get());
    EXPECT_EQ(nations.GetAt(3), part.GetNation());
    Database::Get()->Clear();
}

// Three zero bytes come first. From 1066 a count byte and eight bytes per entry follow, and 1118
// and 1140 add one zero byte each at the end.
std::vector<uint8_t> ExtraBody(uint16_t version, const std::vector<std::pair<int32_t, int32_t>>& days)
{
    ByteBuilder b;
    b.U8(0).U8(0).U8(0);
    if (version >= 1066) {
        b.U8(static_cast<uint8_t>(days.size()));
        for (const auto& entry : days)
            b.I32(entry.first).I32(entry.second);
    }
    if (version >= 1118)
        b.U8(0);
    if (version >= 1140)
        b.U8(0);
    return b.Get();
}

TEST(ExtraPlayingData, FieldsByVersion)
{
    const std::vector<std::pair<int32_t, int32_t>> days = {{40, 100}, {41, 5}, {-1, 7}};
    for (uint16_t version : {uint16_t(1065), uint16_t(1066), uint16_t(1117), uint16_t(1118), uint16_t(1140)}) {
        ExtraPlayingData part;
        ASSERT_TRUE(ReadsExactly(ExtraBody(version, days),
                                 [&](BufferedDataInputStream& in) { return part.Read(in); }, version))
            << version;
        // A file of 1065 has no list at all. It reads as an empty one and is written with a count
        // of 0.
        const size_t entries = version >= 1066 ? 3 : 0;
        EXPECT_EQ(entries, part.GetDaysInForeignNations().GetCount());
        EXPECT_EQ(ExtraBody(1143, version >= 1066 ? days : decltype(days){}), Written(part)) << version;
    }
    // 3 leading bytes, 1 count byte, 24 bytes of entries and 2 trailing bytes make 30.
    EXPECT_EQ(6u + 3u * 8u, ExtraBody(1143, days).size());
}

TEST(ExtraPlayingData, ObsoleteBytesMustBeZero)
{
    // With three entries the list ends at 3 + 1 + 24 = 28, so offsets 28 and 29 are the two
    // trailing bytes.
    for (size_t at : {size_t(0), size_t(1), size_t(2), size_t(28), size_t(29)}) {
        auto bytes = ExtraBody(1143, {{40, 100}, {41, 5}, {-1, 7}});
        bytes[at] = 1;
        ExtraPlayingData part;
        MemoryDataInput in(bytes, 1143);
        EXPECT_FALSE(part.Read(in.Stream())) << at;
    }
}

TEST(ExtraPlayingData, DaysResolveTheirNationByUniqueId)
{
    Database::Get()->Clear();
    Nation* nation = new Nation;
    // The nation sits at table index 0 but has unique ID 40, so a match can only come from the
    // unique ID.
    nation->SetUniqueID(40);
    Database::Get()->GetNationTable()->AddRecord(nation);
    ExtraPlayingData part;
    MemoryDataInput in(ExtraBody(1143, {{40, 100}, {41, 5}}), 1143);
    ASSERT_TRUE(part.Read(in.Stream()));
    part.LinkUp(*Database::Get());
    EXPECT_EQ(nation, part.GetDaysInForeignNations().GetAt(0)->GetNation());
    // No nation has ID 41. The entry stays with its 5 days but loses its nation, and is written
    // with -1 in place of 41.
    EXPECT_EQ(nullptr, part.GetDaysInForeignNations().GetAt(1)->GetNation());
    EXPECT_EQ(5, part.GetDaysInForeignNations().GetAt(1)->GetDays());
    EXPECT_EQ(ExtraBody(1143, {{40, 100}, {-1, 5}}), Written(part));
    Database::Get()->Clear();
}

TEST(MLSPlayerData, BodyLinksAndClubRemoval)
{
    Database::Get()->Clear();
    Club* club = new Club;
    club->SetUniqueID(70);
    Database::Get()->GetClubTable()->AddRecord(club);
    // Both club fields name the same club, so that one removal has to clear two links.
    const auto bytes =
        ByteBuilder().U8(3).I32(70).I16(10).U16(2005).I8(-1).I32(70).U16(600).I16(-4).I8(9).Get();
    EXPECT_EQ(19u, bytes.size());
    MLSPlayerData part;
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return part.Read(in); }));
    EXPECT_EQ(bytes, Written(part)); // unresolved numbers are written as read
    part.LinkUp(*Database::Get());
    EXPECT_EQ(club, part.GetFirstClub());
    EXPECT_EQ(club, part.GetSecondClub());
    // A club that the part does not refer to must leave both links as they are.
    Club other;
    part.RemoveClub(&other);
    EXPECT_EQ(club, part.GetFirstClub());
    part.RemoveClub(club);
    EXPECT_EQ(nullptr, part.GetFirstClub());
    EXPECT_EQ(nullptr, part.GetSecondClub());
    // Only the two club numbers change to -1; the other values are written as they were read.
    EXPECT_EQ(ByteBuilder().U8(3).I32(-1).I16(10).U16(2005).I8(-1).I32(-1).U16(600).I16(-4).I8(9).Get(),
              Written(part));
    Database::Get()->Clear();
}

// Only a file brings these parts, so the built folder has none: their walks
// are held against their writes here.
TEST(PlayerSubParts, WalksNameWhatTheyWrite)
{
    // Each part is filled from bytes first, so that the walk has list entries and numbers to go
    // through. Nothing is linked, so the numbers stand as they were read.
    ExtraPlayingData extra;
    MemoryDataInput extraIn(ExtraBody(1143, {{40, 100}, {41, 5}}), 1143);
    ASSERT_TRUE(extra.Read(extraIn.Stream()));
    EXPECT_TRUE(WalkMatchesWrite(extra));
    MLSPlayerData league;
    MemoryDataInput leagueIn(ByteBuilder().U8(3).I32(70).I16(10).U16(2005).I8(-1).I32(70).U16(600).I16(-4).I8(9).Get(),
                             1143);
    ASSERT_TRUE(league.Read(leagueIn.Stream()));
    EXPECT_TRUE(WalkMatchesWrite(league));
    InternationalPlayerData international;
    MemoryDataInput internationalIn(InternationalBody(12, 1143), 1143);
    ASSERT_TRUE(international.Read(internationalIn.Stream()));
    EXPECT_TRUE(WalkMatchesWrite(international));
}

TEST(PlayerCareerStats, EightValues)
{
    // Eight different values, 1000 to 1007, make a swapped or skipped one visible. The last index,
    // 7, must give 1007.
    ByteBuilder b;
    for (uint16_t i = 0; i < 8; ++i)
        b.U16(static_cast<uint16_t>(1000 + i));
    PlayerCareerStats part;
    ASSERT_TRUE(ReadsExactly(b.Get(), [&](BufferedDataInputStream& in) { return part.Read(in); }));
    EXPECT_EQ(1007, part.GetValue(7));
    EXPECT_EQ(b.Get(), Written(part));
}

TEST(PersonData, SignedBytesAndTrailer)
{
    // The first and the eighth byte are chosen for their sign bit: 0xFF must read as -1 and 0x80
    // as -128. The second of the two closing integers is the unique ID.
    const auto bytes = ByteBuilder().U8(0xFF).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(0x80).I32(2).I32(9).Get();
    PersonData data;
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return data.Read(in); }));
    EXPECT_EQ(-1, data.GetAdaptability());
    EXPECT_EQ(-128, data.GetControversy());
    EXPECT_EQ(9, data.GetUniqueID());
    EXPECT_EQ(bytes, Written(data));

    data.SetLoyalty(300);
    // Attributes are kept in a signed byte, so 300 wraps to 300 - 256 = 44 and is not clamped.
    EXPECT_EQ(44, data.GetLoyalty());
    // The record is already filled by the read above, so this shows that CreateNew wipes old
    // values and does not merely rely on a fresh object.
    ASSERT_TRUE(data.CreateNew());
    for (int a = 0; a < PersonData::kAttributeCount; ++a)
        EXPECT_EQ(0, data.GetAttribute(static_cast<PersonData::Attribute>(a)));
    EXPECT_EQ(-1, data.GetTableIndex());
}

} // namespace
