/*
 * Covers the non-player and official parts of a person: their layout by version, their links to
 * database records and the lists an official keeps. Fixture bodies go through Read, LinkUp
 * resolves the stored references, and Written shows what would be saved. Attributes of a
 * non-player live in a separate record in a shared table, created on demand. Tests that use the
 * database clear it before and after.
 */
#include "core/DBRecordArray.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "people/CompetitionUniqueArray.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingData.h"
#include "people/NonPlayingDataTable.h"
#include "people/Official.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"

#include "PeopleFixtures.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

template <class Part> std::vector<uint8_t> Written(Part& part)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return part.Write(out); });
}

TEST(NonPlayer, TwentyThreeBytesUpTo1030AndTwentyFourAfter)
{
    // Versions 1030 and 1031 lie on the two sides of the change in length. The result is 24 bytes
    // in either case, because writing uses the current form.
    const struct
    {
        uint16_t version;
        size_t size;
    } cases[] = {{1030, 23}, {1031, 24}, {1143, 24}};
    for (const auto& c : cases) {
        const auto body = NonPlayerBody(c.version);
        ASSERT_EQ(c.size, body.size());
        NonPlayer part;
        ASSERT_TRUE(ReadsExactly(body, [&](BufferedDataInputStream& in) { return part.Read(in); }, c.version));
        EXPECT_EQ(30, part.GetDefensiveFormation());
        EXPECT_EQ(NonPlayerBody(1143), Written(part));
        EXPECT_TRUE(EveryTruncationFails(body, [](BufferedDataInputStream& in) {
            NonPlayer broken;
            return broken.Read(in);
        }, c.version));
    }
}

TEST(NonPlayer, ObsoleteFieldsMustHoldTheirValues)
{
    NonPlayer part;
    // The second argument replaces the -1 that a valid body holds, and 0 is refused in its place.
    MemoryDataInput in(NonPlayerBody(1143, 0), 1143);
    EXPECT_FALSE(part.Read(in.Stream()));
    // These are the last two of the 24 bytes, and a value of 1 in either one fails the read.
    for (size_t at : {size_t(22), size_t(23)}) {
        auto body = NonPlayerBody(1143);
        body[at] = 1;
        NonPlayer other;
        MemoryDataInput in2(body, 1143);
        EXPECT_FALSE(other.Read(in2.Stream())) << at;
    }
}

TEST(NonPlayer, RecordPropertiesAndRanking)
{
    Database::Get()->Clear();
    // The table is shared, and the exact counts below rely on the Clear just before.
    NonPlayingDataTable& table = *Database::Get()->GetNonPlayingDataTable();
    NonPlayer part;
    MemoryDataInput in(NonPlayerBody(1143, -1, 7), 1143);
    ASSERT_TRUE(part.Read(in.Stream()));
    part.LinkUp(*Database::Get());
    // The table is empty, so the stored reference finds nothing, and this getter does not create a
    // record.
    EXPECT_EQ(nullptr, part.GetExistingNonPlayingData());
    // The cast makes the byte 0xFF compare as -1.
    EXPECT_EQ(-1, static_cast<int8_t>(Written(part)[14]));

    PropertyValue value;
    // Without an attribute record the property still succeeds and gives 0.
    EXPECT_TRUE(part.GetProperty(vex::FourCC("atta"), value));
    EXPECT_EQ(0, value.GetInt());
    EXPECT_TRUE(part.GetProperty(vex::FourCC("nhmr"), value));
    EXPECT_EQ(10, value.GetInt());
    EXPECT_TRUE(part.GetProperty(vex::FourCC("npta"), value));
    EXPECT_EQ(-75, value.GetInt());
    PropertyValue untouched;
    EXPECT_FALSE(part.GetProperty(vex::FourCC("name"), untouched));
    EXPECT_FALSE(part.GetProperty(vex::FourCC("goal"), untouched));
    EXPECT_EQ(150, part.GetRankingValue());
    // A setter without a record has no effect and does not create one, so the attribute stays 0.
    part.SetAttacking(9);
    EXPECT_EQ(0, part.GetAttacking());

    // This getter creates the record when there is none. The second call finds the first one's
    // record, so the table holds one, not two.
    part.GetNonPlayingData();
    part.GetNonPlayingData();
    ASSERT_EQ(1u, table.GetCount());
    // Attributes are signed bytes: 200 becomes 200 - 256 = -56.
    part.SetCoachingTactical(200);
    EXPECT_EQ(-56, part.GetCoachingTactical());
    EXPECT_TRUE(part.GetProperty(vex::FourCC("cota"), value));
    EXPECT_EQ(-56, value.GetInt());
    // Reputation keeps 16 bits: 70000 - 65536 = 4464.
    part.SetHomeReputation(70000);
    EXPECT_EQ(4464, part.GetHomeReputation());
    // The record leaves the table, and the attribute reads as 0 again instead of the earlier -56.
    part.RemoveNonPlayingData();
    EXPECT_EQ(0u, table.GetCount());
    EXPECT_EQ(0, part.GetCoachingTactical());
    Database::Get()->Clear();
}

TEST(Official, EmptyListsAre27BytesAndReadBackAsNoList)
{
    Official official;
    // The fixed fields take 25 bytes and the two list counts one each.
    EXPECT_EQ(27u, Written(official).size());
    auto body = OfficialBody(1143, {}, {});
    // Byte 19 is the assistant-only field. The 5 is read as true but not kept, since the output
    // equals the body before this change.
    body[19] = 5;
    ASSERT_TRUE(ReadsExactly(body, [&](BufferedDataInputStream& in) { return official.Read(in); }));
    EXPECT_EQ(nullptr, official.GetRefereeList());
    EXPECT_EQ(nullptr, official.GetAssistantList());
    EXPECT_TRUE(official.IsFIFAOfficial());
    EXPECT_TRUE(official.IsAssistantRefereeOnly()); // any non-zero byte
    EXPECT_EQ(7, official.GetTimeKeeping());
    EXPECT_EQ(OfficialBody(1143, {}, {}), Written(official));
}

TEST(Official, FieldsByVersion)
{
    // The date exists from 1067 on; earlier bodies leave it at the default ShortDate.
    const struct
    {
        uint16_t version;
        bool date;
    } cases[] = {{1019, false}, {1020, false}, {1066, false}, {1067, true}, {1143, true}};
    for (const auto& c : cases) {
        Official official;
        const auto body = OfficialBody(c.version, {10, 11}, {12});
        ASSERT_TRUE(ReadsExactly(body, [&](BufferedDataInputStream& in) { return official.Read(in); }, c.version))
            << c.version;
        EXPECT_EQ(c.date ? ShortDate(33, 2006) : ShortDate(), official.GetDate());
        ASSERT_NE(nullptr, official.GetRefereeList());
        EXPECT_EQ(2u, official.GetRefereeList()->GetCount());
        // A list takes a count byte and 4 bytes per ID, so two referee entries need 9 and one
        // assistant entry 5, 39 bytes in all.
        EXPECT_EQ(25u + 9u + 5u, Written(official).size());
        EXPECT_TRUE(EveryTruncationFails(body, [](BufferedDataInputStream& in) {
            Official broken;
            return broken.Read(in);
        }, c.version));
    }
    // The last argument puts a 1 where the read refuses it.
    Official bad;
    MemoryDataInput in(OfficialBody(1143, {}, {}, 1), 1143);
    EXPECT_FALSE(bad.Read(in.Stream()));
}

TEST(Official, LinksListsAndCityRemoval)
{
    Database::Get()->Clear();
    CityTable& cities = *Database::Get()->GetCityTable();
    for (int i = 0; i < 3; ++i)
        cities.AddRecord(new City);
    CompetitionTable& competitions = *Database::Get()->GetCompetitionTable();
    Competition* cup = new Competition;
    cup->SetUniqueID(10);
    competitions.AddRecord(cup);

    Official official;
    // The referee list names competition 10 twice around the unknown 99, so removal of one entry
    // can be told from removal of both.
    MemoryDataInput in(OfficialBody(1143, {10, 99, 10}, {}), 1143);
    ASSERT_TRUE(official.Read(in.Stream()));
    official.LinkUp(*Database::Get());
    EXPECT_EQ(cities.GetAt(2), official.GetCity());
    DBRecordArray records;
    official.GetRefereeCompetitions(records);
    ASSERT_EQ(3u, records.GetCount());
    EXPECT_EQ(cup, records.GetAt(0));
    EXPECT_EQ(nullptr, records.GetAt(1)); // an unknown ID stays as an empty entry
    // The official has no assistant list, so nothing is added. The 3 entries from before remain,
    // which shows that the call does not empty the array.
    official.GetAssistantCompetitions(records);
    EXPECT_EQ(3u, records.GetCount());

    // One call removes the first match only: cup, null, cup becomes null, cup.
    official.RemoveRefereeCompetition(cup);
    ASSERT_EQ(2u, official.GetRefereeList()->GetCount());
    EXPECT_EQ(nullptr, official.GetRefereeList()->GetAt(0));
    EXPECT_EQ(cup, official.GetRefereeList()->GetAt(1));

    // The first call also creates the missing list. Adding refuses a duplicate, although reading
    // accepted one.
    EXPECT_TRUE(official.AddAssistantCompetition(cup));
    EXPECT_FALSE(official.AddAssistantCompetition(cup));
    EXPECT_EQ(1u, official.GetAssistantList()->GetCount());
    // Removing the last entry leaves an empty list, not a null one.
    official.RemoveAssistantCompetition(cup);
    ASSERT_NE(nullptr, official.GetAssistantList());
    EXPECT_EQ(0u, official.GetAssistantList()->GetCount());

    City other;
    // The link is cleared only for the city it points to, so another city changes nothing.
    official.RemoveCity(&other);
    EXPECT_EQ(cities.GetAt(2), official.GetCity());
    official.RemoveCity(cities.GetAt(2));
    EXPECT_EQ(nullptr, official.GetCity());
    const auto written = Written(official);
    // The city reference is the first four bytes, and -1 means no city.
    EXPECT_EQ(ByteBuilder().I32(-1).Get(), std::vector<uint8_t>(written.begin(), written.begin() + 4));
    Database::Get()->Clear();
}

// The competition lists are counted with one byte on file: the 256th
// competition is refused instead of wrapping the count to 0.
TEST(Official, CompetitionListsRefuseA256thEntry)
{
    // The competitions belong to this vector. It is declared before the official, so they outlive
    // the official that points to them.
    std::vector<std::unique_ptr<Competition>> pool;
    Official official;
    for (int i = 0; i < 255; ++i) {
        // Each entry is a new competition, so a refusal comes from the limit and not from a
        // duplicate.
        pool.emplace_back(new Competition);
        ASSERT_TRUE(official.AddRefereeCompetition(pool.back().get()));
    }
    pool.emplace_back(new Competition);
    EXPECT_FALSE(official.AddRefereeCompetition(pool.back().get()));
    EXPECT_EQ(255u, official.GetRefereeList()->GetCount());
    const auto written = Written(official);
    // The referee count is byte 21, right after the first 21 fixed bytes.
    EXPECT_EQ(255, written[21]);
}

} // namespace
