/*
 * Checks how a team is stored, created and named. The stream tests build a body by hand with
 * TeamBody for a chosen data version, read it into a fresh team and compare what that team writes
 * with the newest form from TeamBodyAsWritten. Some tests pick bytes out by offset, so the order
 * of fields in TeamBody is part of what they rely on. The naming tests hang teams on a
 * TestContainer and check which name wins: the team's own, or the owner's with a decoration for
 * the team type.
 */
#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "world/NationalTeam.h"
#include "world/Team.h"
#include "world/TeamContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Appends an empty date, 0 and then 1900 in four bytes, and returns the builder so that calls
// nest: NullDate(NullDate(b)) appends two.
ByteBuilder& NullDate(ByteBuilder& b)
{
    return b.I16(0).U16(1900);
}

// A team body as a file of the given data version holds it: no division,
// stadium or people, team type 1, no owner, own names "Rovers" and "ROV".
std::vector<uint8_t> TeamBody(uint16_t version, int16_t row15 = 10000)
{
    // In every version the fields before the first version check fill offsets 0 to 67. Adding or
    // moving a field shifts the offsets that TeamBodyAsWritten and the fixed-field test use.
    ByteBuilder b;
    b.U8(7).U8(3).U16(500).U16(0);
    for (int i = 0; i < 5; ++i)
        b.I32(-1);
    // row15 lands at offsets 37 and 38. A team reads only 10000 there, so passing 9999 makes a
    // body that must be refused.
    b.I32(-1).I8(0).U8(9).I32(-1).I8(2).I16(row15).I16(0).I16(0).I16(0).U8(0).I32(-1).F64(1.0);
    b.I8(0).I8(0).I8(0).U8(0).U16(0).U8(0).I8(0).I16(0);
    if (version <= 1023) {
        for (int i = 0; i < 2; ++i) {
            NullDate(b).I32(-1).I8(0).I8(0).I32(-1).I8(-1).I8(-1);
        }
    }
    // Versions up to 1119 hold 8 bytes here; from 1120 two int32 values and two dates take their
    // place with 16, so a body has exactly one of the two blocks.
    if (version <= 1119) {
        b.I32(0);
        NullDate(b);
    }
    if (version >= 1120) {
        b.I32(-1).I32(-1);
        NullDate(NullDate(b));
    }
    if (version >= 1121)
        b.U8(0);
    if (version >= 1137)
        b.I8(0);
    b.I8(1).I8(-1).U8(0);
    if (version >= 1113)
        b.I8(5);
    // The closing 34 is the unique ID that the read test expects.
    b.I32(-1).Str(u"Rovers").U8(4).Str(u"ROV").U8(6).I32(12).I32(34);
    return b.Get();
}

// The body of a team read at an old version, written back at the newest:
// fields the old file lacks keep their defaults.
std::vector<uint8_t> TeamBodyAsWritten(uint16_t version)
{
    // The newest body can serve as the base because the fields added at 1120, 1121 and 1137 carry
    // the values a team has by default. Only the byte at offset 89 differs, 5 in the file against
    // a default of 0.
    std::vector<uint8_t> bytes = TeamBody(1143);
    if (version < 1113)
        bytes[89] = 0; // team byte 5 keeps its default
    return bytes;
}

class TestContainer : public TeamContainer
{
public:
    TestContainer()
        : TeamContainer(kClub)
    {
    }
};

} // namespace

TEST(TeamBody, NewTeamIs112BytesAndNationalTeamAddsA34BytePrefix)
{
    Team team;
    NationalTeam national;
    const std::vector<uint8_t> plain = WriteBytes([&](BufferedDataOutputStream& s) { return team.Write(s); });
    const std::vector<uint8_t> prefixed
        = WriteBytes([&](BufferedDataOutputStream& s) { return national.Write(s); });
    // TeamBody has 94 bytes before its first name in the newest version and 10 bytes besides the
    // two names after that, so two empty names account for the other 8 of the 112. The national
    // team puts 34 bytes in front, which gives 146.
    ASSERT_EQ(plain.size(), 112u);
    ASSERT_EQ(prefixed.size(), 146u);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), prefixed.begin() + 34));
    EXPECT_EQ(prefixed[8], 26); // the prefix's constant after its two null dates
    EXPECT_EQ(team.GetStreamKind(), 10);
    EXPECT_EQ(national.GetStreamKind(), 11);
    EXPECT_EQ(national.GetRecordType(), 7);
}

TEST(TeamBody, EveryDataVersionReadsAndIsWrittenBackInTheNewestForm)
{
    // The versions lie on both sides of each change of layout: 1023 and 1024, 1112 and 1113, 1119
    // and 1120, 1120 and 1121, 1136 and 1137, with the newest last.
    for (uint16_t version : { 1023, 1024, 1112, 1113, 1119, 1120, 1121, 1136, 1137, 1143 }) {
        SCOPED_TRACE(version);
        Team team;
        ASSERT_TRUE(ReadsExactly(
            TeamBody(version), [&](BufferedDataInputStream& s) { return team.Read(s); }, version));
        EXPECT_EQ(team.GetReputation(), 500);
        EXPECT_EQ(team.GetTeamType(), 1);
        EXPECT_EQ(team.GetOwnerKind(), Team::kNoOwner);
        EXPECT_EQ(team.GetOwnName(), "Rovers");
        EXPECT_EQ(team.GetUniqueID(), 34);
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return team.Write(s); }),
            TeamBodyAsWritten(version));
    }
}

TEST(TeamBody, AFixedFieldWithAnotherValueFailsTheRead)
{
    // The unchanged body has to read first; otherwise the refusals below would prove nothing about
    // the changed field.
    Team good;
    EXPECT_TRUE(
        ReadsExactly(TeamBody(1143, 10000), [&](BufferedDataInputStream& s) { return good.Read(s); }));
    Team bad;
    MemoryDataInput in(TeamBody(1143, 9999), 1143);
    EXPECT_FALSE(bad.Read(in.Stream()));

    // Offsets of the fixed fields in a body of the newest version.
    for (size_t offset :
        { 4, 26, 30, 37, 39, 41, 43, 45, 50, 56, 58, 59, 60, 65, 66, 72, 76, 78, 80, 84, 85, 88 }) {
        SCOPED_TRACE(offset);
        std::vector<uint8_t> bytes = TeamBody(1143);
        // Flipping the lowest bit is the smallest change to a byte. Offsets 50 and 56 both fall
        // within the eight bytes of the double 1.0, which fills 50 to 57.
        bytes[offset] ^= 0x01;
        Team team;
        MemoryDataInput corrupt(bytes, 1143);
        EXPECT_FALSE(team.Read(corrupt.Stream()));
    }
}

TEST(TeamBody, TruncatedBodiesFailAndNationalPrefixVersionsRead)
{
    EXPECT_TRUE(EveryTruncationFails(TeamBody(1143), [](BufferedDataInputStream& s) {
        Team team;
        return team.Read(s);
    }));
    // 1109 to 1113 carry a 16-bit zero, from 1114 four int32-and-byte pairs.
    struct Case
    {
        uint16_t version;
        size_t prefix;
    };
    // The cases are the versions on each side of the two prefix changes, with the prefix size in
    // bytes.
    for (const Case& c : { Case { 1108, 14 }, Case { 1109, 16 }, Case { 1113, 16 }, Case { 1114, 34 } }) {
        SCOPED_TRACE(c.version);
        ByteBuilder b;
        // Two dates of 4 bytes and six single bytes make 14. The 16-bit zero brings that to 16,
        // and four pairs of 5 bytes bring it to 34.
        NullDate(NullDate(b)).I8(26).I8(0).U8(0).U8(0).I8(0).I8(0);
        if (c.version >= 1109 && c.version <= 1113)
            b.U16(0);
        if (c.version >= 1114)
            for (int i = 0; i < 4; ++i)
                b.I32(0).U8(0);
        ASSERT_EQ(b.Size(), c.prefix);
        b.Append(TeamBody(c.version));
        NationalTeam team;
        EXPECT_TRUE(ReadsExactly(
            b.Get(), [&](BufferedDataInputStream& s) { return team.Read(s); }, c.version));
    }
}

TEST(TeamBody, CreateMakesTheClassOfTheKind)
{
    // Create returns a raw pointer that the caller must own, hence the unique_ptr.
    std::unique_ptr<Team> team(Team::Create(10));
    std::unique_ptr<Team> national(Team::Create(11));
    ASSERT_NE(team, nullptr);
    ASSERT_NE(national, nullptr);
    EXPECT_TRUE(team->IsClubTeam());
    EXPECT_TRUE(national->IsNationalTeam());
    for (uint8_t kind : { 0, 1, 9, 12, 255 })
        EXPECT_EQ(Team::Create(kind), nullptr) << int(kind);
}

TEST(TeamNames, DisplayNameDecoratesTheOwnersNameByTeamType)
{
    Database::Get()->Clear();
    TestContainer owner;
    owner.SetUniqueID(500);
    owner.SetOwnName("Rovers");
    owner.SetOwnShortName("Rov");
    struct Case
    {
        int8_t type;
        const char* name;
    };
    const Case cases[] = {
        { 0, "Rovers" },
        { 1, "Rovers Reserves" },
        { 2, "Rovers" },
        { 3, "Rovers B" },
        { 4, "" },
        { 8, "" },
        { 9, "Rovers Under 23s" },
        { 10, "Rovers Under 21s" },
        { 11, "Rovers Under 19s" },
        { 12, "Rovers Under 18s" },
        { 13, "Rovers C" },
        { 14, "Rovers (A)" },
        { 15, "Rovers II" },
        { 16, "Rovers 2" },
        { 17, "Rovers 3" },
        { 18, "Rovers Under 20s" },
        { 19, "" },
        { -1, "" },
    };
    // The team gets no name of its own here, so the text comes from the owner and the type alone.
    // Types 4, 8, 19 and -1 give nothing even though the owner is named, while 0 and 2 give the
    // name bare.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Team team;
        team.SetContainer(&owner);
        team.SetTeamType(c.type);
        EXPECT_EQ(team.GetDisplayName(), c.name);
    }
    Team reserves;
    reserves.SetContainer(&owner);
    reserves.SetTeamType(1);
    EXPECT_EQ(reserves.GetDisplayShortName(), "Rov Reserves");
    // GetName on a team fills in the short display name, not the full one.
    wxString listed;
    EXPECT_TRUE(reserves.GetName(listed));
    EXPECT_EQ(listed, "Rov Reserves");
    // A name of the team's own replaces the whole text, decoration included.
    reserves.SetName("Second Eleven");
    EXPECT_EQ(reserves.GetDisplayName(), "Second Eleven");
}

// An owner without a name leaves only the decoration, with no blank where
// the name would have stood.
TEST(TeamNames, TheTeamsOfAnUnnamedOwnerAreCalledByTheirDecorationAlone)
{
    Database::Get()->Clear();
    TestContainer owner;
    owner.SetUniqueID(501);
    const struct
    {
        int8_t type;
        const char* name;
    } cases[] = {{0, ""}, {1, "Reserves"}, {3, "B"}, {14, "(A)"}, {17, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Team team;
        team.SetContainer(&owner);
        team.SetTeamType(c.type);
        EXPECT_EQ(team.GetDisplayName(), c.name);
        EXPECT_EQ(team.GetDisplayShortName(), c.name);
    }
}

TEST(TeamNames, EachDisplayNameIsItsOwnText)
{
    TestContainer owner;
    owner.SetOwnName("Rovers");
    Team reserves;
    reserves.SetContainer(&owner);
    reserves.SetTeamType(1);
    Team bTeam;
    bTeam.SetContainer(&owner);
    bTeam.SetTeamType(3);
    // Both results are held before either is checked. If the getter reused one shared string,
    // first would read "Rovers B" as well.
    const wxString& first = reserves.GetDisplayName();
    const wxString& second = bTeam.GetDisplayName();
    EXPECT_EQ(first, "Rovers Reserves");
    EXPECT_EQ(second, "Rovers B");
}

TEST(TeamNames, AMainTeamShowsItsContainersNameThroughTheSharedID)
{
    Database::Get()->Clear();
    TestContainer owner;
    owner.SetOwnName("Rovers");
    Team main;
    // InitForContainer gives the team its owner's unique ID, and with that shared ID the
    // container's name wins over "Own".
    main.InitForContainer(&owner);
    main.SetName("Own");
    EXPECT_EQ(main.GetUniqueID(), owner.GetUniqueID());
    EXPECT_EQ(main.GetName(), "Rovers");
    EXPECT_EQ(main.ResolveContainer(), &owner);
    Team other;
    other.SetContainer(&owner);
    // With an ID one higher the team no longer resolves to the container, though the container is
    // still its owner.
    other.SetUniqueID(owner.GetUniqueID() + 1);
    EXPECT_EQ(other.ResolveContainer(), nullptr);
    EXPECT_EQ(other.GetOwner(), &owner);
}
