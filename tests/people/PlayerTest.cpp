/*
 * Checks how a player record is read, written and linked. A byte body built for a given data
 * version goes through Read, and what Write gives back is compared with the body of version 1143,
 * the current form. Optional sub-parts hang on presence bytes, so the tests watch both the getters
 * and the written size. The linking test uses the shared Database singleton: records must be in
 * its tables before LinkUp, and the test clears it before and after its own work. The last test
 * covers properties, the narrowing of values and the ranking value.
 */
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "people/ExtraPlayingData.h"
#include "people/InternationalPlayerData.h"
#include "people/MLSPlayerData.h"
#include "people/Player.h"
#include "people/PlayerCareerStats.h"
#include "people/PlayingData.h"
#include "people/PlayingDataTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"

#include "PeopleFixtures.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Written(Player& player)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return player.Write(out); });
}

TEST(Player, WrittenWithoutSubPartsIs120Bytes)
{
    Player player;
    const auto bytes = Written(player);
    ASSERT_EQ(120u, bytes.size());
    // The fields spell out what a default player holds: -1 in the first and last, 10000 in the two
    // between. Only the sizes are compared here; the bytes that matter are checked one at a time
    // below.
    EXPECT_EQ(PlayerBody(1143, PlayerFields{-1, 10000, 10000, -1}).size(), bytes.size());
    // Rows 11 and 13 hold 10000 (bytes 10 27), the presence bytes are 0.
    EXPECT_EQ(0x10, bytes[23]);
    // Values are stored low byte first: 10000 is 0x2710, so 0x10 comes before 0x27.
    EXPECT_EQ(0x27, bytes[24]);
    EXPECT_EQ(0x10, bytes[27]);
    EXPECT_EQ(0x27, bytes[28]);
    for (size_t at = 106; at < 110; ++at)
        EXPECT_EQ(0, bytes[at]) << at;
}

TEST(Player, BodiesByVersionReadExactlyAndComeBackInTheCurrentForm)
{
    // Mostly neighbouring versions, so that a layout change is met from both sides. For example
    // 1101 has no slot for international data and 1102 has one.
    const uint16_t versions[] = {1050, 1051, 1053, 1054, 1073, 1074, 1101, 1102, 1118, 1119, 1123, 1124, 1141, 1142, 1143};
    for (uint16_t v : versions) {
        Player player;
        ASSERT_TRUE(ReadsExactly(PlayerBody(v), [&](BufferedDataInputStream& in) { return player.Read(in); }, v)) << v;
        EXPECT_EQ(301, player.GetCurrentReputation());
        EXPECT_EQ(-10, player.GetPotentialAbility());
        EXPECT_TRUE(player.IsDeclaredForNation());
        EXPECT_EQ(185, player.GetHeight());
        EXPECT_TRUE(player.HasPreferredMove(47));
        // Whatever version was read, Write gives the version 1143 bytes. This only works because
        // the fixture describes the same player in each of these versions.
        EXPECT_EQ(PlayerBody(1143), Written(player)) << v;
    }
    const struct
    {
        uint16_t version;
        size_t size;
    } sizes[] = {{1143, 120}, {1141, 118}, {1123, 120}, {1118, 116}, {1101, 115}, {1073, 118}, {1053, 114}, {1050, 112}};
    // The size does not grow steadily with the version: 1123 and 1143 both take 120 bytes while
    // 1118 takes 116. The length can therefore not tell which layout a body has; the version must
    // be passed along.
    for (const auto& s : sizes)
        EXPECT_EQ(s.size, PlayerBody(s.version).size()) << s.version;
}

TEST(Player, FixedValuesAreChecked)
{
    struct Case
    {
        uint16_t version;
        PlayerFields fields;
        bool ok;
    };
    PlayerFields tenThousandOne;
    tenThousandOne.tenThousandA = 10001;
    PlayerFields otherTenThousandOne;
    otherTenThousandOne.tenThousandB = 10001;
    PlayerFields nonZero;
    nonZero.firstObsolete = 1;
    const Case cases[] = {
        {1100, PlayerFields{}, true},
        {1100, tenThousandOne, false},
        {1143, tenThousandOne, false},
        {1143, otherTenThousandOne, false},
        {1143, nonZero, false},
    };
    for (const Case& c : cases) {
        Player player;
        // The version is given twice, once to build the body and once to the stream, and the two
        // must agree because Read picks its layout by the stream's version.
        MemoryDataInput in(PlayerBody(c.version, c.fields), c.version);
        EXPECT_EQ(c.ok, player.Read(in.Stream())) << c.version;
    }
    // Every byte of the fixed rows: a changed value fails the read.
    const auto body = PlayerBody(1143);
    // Offsets in the 1143 body whose value Read insists on. When the layout changes, these offsets
    // must move with it.
    const size_t fixedBytes[] = {14, 18, 19, 21, 23, 25, 27, 29, 32, 33, 41, 44, 47, 60, 84, 85, 102, 110, 111, 113, 119};
    for (size_t at : fixedBytes) {
        auto broken = body;
        // Flipping the lowest bit is sure to change the byte. At offset 23 the low byte of 10000
        // goes from 0x10 to 0x11, which makes 10001 and fails the read.
        broken[at] ^= 0x01;
        Player player;
        MemoryDataInput in(broken, 1143);
        EXPECT_FALSE(player.Read(in.Stream())) << "byte " << at;
    }
    EXPECT_TRUE(EveryTruncationFails(body, [](BufferedDataInputStream& in) {
        Player player;
        return player.Read(in);
    }));
}

TEST(Player, SubPartsAreCreatedOnlyWhenTheFileBringsThem)
{
    PlayerFields all;
    all.careerStats = all.extraData = all.leagueData = all.internationalData = true;
    for (uint16_t v : {uint16_t(1101), uint16_t(1102), uint16_t(1143)}) {
        Player player;
        ASSERT_TRUE(ReadsExactly(PlayerBody(v, all), [&](BufferedDataInputStream& in) { return player.Read(in); }, v))
            << v;
        EXPECT_NE(nullptr, player.GetCareerStats());
        EXPECT_NE(nullptr, player.GetExtraData());
        EXPECT_NE(nullptr, player.GetLeagueData());
        // The 1101 body has no international block even with the flag set, so the getter must stay
        // null there.
        EXPECT_EQ(v >= 1102, player.GetInternationalData() != nullptr) << v;
        const auto written = Written(player);
        // The sub-parts add 16, 14 and 19 bytes to the bare 120, which makes 169 for version 1101.
        // With the 55 bytes of international data it is 224 from 1102 on.
        EXPECT_EQ(120u + 16u + 14u + 19u + (v >= 1102 ? 55u : 0u), written.size()) << v;
    }
}

TEST(Player, EachSubPartAloneKeepsItsOwnSlot)
{
    const struct
    {
        // A pointer to member lets one loop switch on a different flag of PlayerFields per case. A
        // sub-part read into the wrong slot would show up as a wrong non-null getter.
        bool PlayerFields::*flag;
        int present; // 0 career stats, 1 extra, 2 league, 3 international
    } cases[] = {{&PlayerFields::careerStats, 0},
                 {&PlayerFields::extraData, 1},
                 {&PlayerFields::leagueData, 2},
                 {&PlayerFields::internationalData, 3}};
    for (const auto& c : cases) {
        PlayerFields fields;
        fields.*c.flag = true;
        const auto body = PlayerBody(1143, fields);
        Player player;
        ASSERT_TRUE(ReadsExactly(body, [&](BufferedDataInputStream& in) { return player.Read(in); })) << c.present;
        EXPECT_EQ(c.present == 0, player.GetCareerStats() != nullptr) << c.present;
        EXPECT_EQ(c.present == 1, player.GetExtraData() != nullptr) << c.present;
        EXPECT_EQ(c.present == 2, player.GetLeagueData() != nullptr) << c.present;
        EXPECT_EQ(c.present == 3, player.GetInternationalData() != nullptr) << c.present;
        // The fixture's international block is an older form, written back in the current one.
        const auto written = Written(player);
        if (c.present != 3) {
            EXPECT_EQ(body, written) << c.present;
        }
        // Reading the written bytes and writing them again must change nothing. For the
        // international case this replaces the direct comparison with the input body.
        Player again;
        ASSERT_TRUE(ReadsExactly(written, [&](BufferedDataInputStream& in) { return again.Read(in); })) << c.present;
        EXPECT_EQ(c.present == 3, again.GetInternationalData() != nullptr) << c.present;
        EXPECT_EQ(written, Written(again)) << c.present;
    }
}

TEST(Player, ReferencesResolveAndTheRecordIsManagedThroughItsTable)
{
    Database::Get()->Clear();
    PlayingDataTable& table = *Database::Get()->GetPlayingDataTable();
    Club* club = new Club;
    club->SetUniqueID(55);
    Database::Get()->GetClubTable()->AddRecord(club);
    // The fixture's playing data reference resolves to index 3, so four records are needed for it
    // to find one.
    for (int i = 0; i < 4; ++i) {
        PlayingData* data = new PlayingData;
        data->CreateNew();
        table.AddRecord(data);
    }
    Player player;
    MemoryDataInput in(PlayerBody(1143), 1143);
    ASSERT_TRUE(player.Read(in.Stream()));
    // Read only keeps the reference; the pointer stays null until LinkUp looks it up in the
    // database.
    EXPECT_EQ(nullptr, player.GetExistingPlayingData());
    player.LinkUp(*Database::Get());
    EXPECT_EQ(table.GetAt(3), player.GetExistingPlayingData());
    EXPECT_EQ(club, player.GetClub());

    // The rating is kept in one byte: 300 - 256 = 44.
    player.SetGoalkeeper(300);
    EXPECT_EQ(44, player.GetGoalkeeper());
    // Removing takes the record out of the table, from 4 to 3, and leaves the player without one.
    // Rating getters then answer 0, and the reference is written as -1.
    player.RemovePlayingData();
    EXPECT_EQ(3u, table.GetCount());
    EXPECT_EQ(0, player.GetGoalkeeper());
    player.SetGoalkeeper(5); // ignored without a record
    EXPECT_EQ(0, player.GetGoalkeeper());
    auto written = Written(player);
    EXPECT_EQ(-1, static_cast<int8_t>(written[10]));

    // GetPlayingData creates a record in the table when the player has none, and the second call
    // returns the same one, so the count rises by one only. GetExistingPlayingData never creates.
    // The new record has no table index yet, hence -1.
    player.GetPlayingData();
    player.GetPlayingData();
    EXPECT_EQ(4u, table.GetCount());
    EXPECT_EQ(0, player.GetGoalkeeper());
    EXPECT_EQ(-1, player.GetExistingPlayingData()->GetTableIndex());

    Club other;
    // RemoveClub acts only when given the player's present club; another club leaves the link
    // alone.
    player.RemoveClub(&other);
    EXPECT_EQ(club, player.GetClub());
    player.RemoveClub(club);
    EXPECT_EQ(nullptr, player.GetClub());
    Database::Get()->Clear();
}

TEST(Player, PropertiesMovesRankingAndWidths)
{
    Player player;
    player.SetCurrentAbility(120);
    // The height is kept in 16 bits: 70000 - 65536 = 4464.
    player.SetHeight(70000);
    EXPECT_EQ(4464, player.GetHeight());
    PropertyValue value;
    // A rating property is answered with 0 even though this player has no playing data.
    EXPECT_TRUE(player.GetProperty(vex::FourCC("goal"), value));
    EXPECT_EQ(0, value.GetInt());
    EXPECT_TRUE(player.GetProperty(vex::FourCC("wkrt"), value));
    EXPECT_TRUE(player.GetProperty(vex::FourCC("pcra"), value));
    EXPECT_EQ(120, value.GetInt());
    PropertyValue untouched;
    // An unanswered code returns false and leaves the value as it was, still of kind kNone.
    EXPECT_FALSE(player.GetProperty(vex::FourCC("name"), untouched));
    EXPECT_FALSE(player.GetProperty(vex::FourCC("unid"), untouched));
    EXPECT_TRUE(untouched.GetKind() == PropertyValue::kNone);

    player.SetPreferredMove(47, true);
    EXPECT_EQ(uint64_t(1) << 47, player.GetPreferredMoves());
    // Moves are bits of a 64-bit mask and the ID wraps at 64: 111 - 64 = 47 and 303 - 4 * 64 = 47.
    // Clearing 303 therefore clears move 47.
    EXPECT_TRUE(player.HasPreferredMove(111));
    EXPECT_TRUE(player.HasPreferredMove(303));
    player.SetPreferredMove(303, false);
    EXPECT_EQ(0u, player.GetPreferredMoves());

    const struct
    {
        // The expected values are the largest of world reputation, half the current reputation and
        // ability. The first case gives 301 / 2 = 150, above 100 and 120. The third gives -3 / 2 =
        // -1, so the halving cuts toward zero.
        int world, current, ability, expected;
    } ranks[] = {{100, 301, 120, 150}, {200, 301, 120, 200}, {-5, -3, -20, -1}, {10, 0, 30, 30}};
    for (const auto& r : ranks) {
        Player p;
        p.SetWorldReputation(r.world);
        p.SetCurrentReputation(r.current);
        p.SetCurrentAbility(r.ability);
        EXPECT_EQ(r.expected, p.GetRankingValue());
    }
}

} // namespace
