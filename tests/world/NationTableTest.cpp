/*
 * Checks the work a nation table does across its nations: finding each nation's run in the sorted
 * name tables, and letting go of records that are being deleted. The fixture puts three nations
 * into a database, and the tests reach them by index through NationAt. The last test follows a
 * single nation through writing, reading and linking, to show when famous players are dropped.
 */
#include "world/NationTable.h"

#include "database/Database.h"
#include "people/Person.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "support/ByteBuilder.h"
#include "support/CountingProgress.h"
#include "support/StreamHelpers.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/FutureRegen.h"
#include "world/FutureRegenArray.h"
#include "world/NationWorldclassPlayer.h"
#include "world/NationWorldclassPlayerArray.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class NationTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Index 0 to 2 gets id 100 to 102, so an index mistaken for an id finds no nation.
        for (int i = 0; i < 3; ++i) {
            auto* nation = new Nation;
            nation->SetUniqueID(100 + i);
            m_db.GetNationTable()->AddRecord(nation);
        }
    }

    // Fills a name table with one name per entry, of the nation at that
    // index (-1: no nation).
    void FillNames(PersonNameTable& table, const std::vector<int>& nations)
    {
        for (int nation : nations) {
            auto* name = new PersonName;
            // The count is read before the record is added, so the ids in a table run 1000, 1001
            // and so on. They repeat from one name table to the next.
            name->SetUniqueID(static_cast<int32_t>(1000 + table.GetCount()));
            name->SetNation(nation >= 0 ? NationAt(nation) : nullptr);
            table.AddRecord(name);
        }
    }
    Nation* NationAt(int32_t i) const { return m_db.GetNationTable()->GetAt(i); }

    Database m_db;
};

} // namespace

TEST_F(NationTableTest, NameRangesDescribeEachNationsRun)
{
    // Names without a nation come first in a sorted table; they count for
    // nobody and must not be followed.
    FillNames(*m_db.GetFirstNameTable(), {-1, -1, 0, 0, 0, 2});
    FillNames(*m_db.GetSecondNameTable(), {1, 1, 2});
    FillNames(*m_db.GetCommonNameTable(), {-1});
    // Values left from an earlier run: nation 1 has no common names, so they must be reset to -1
    // and 0.
    NationAt(1)->SetNameStart(Nation::kCommonNames, 7);
    NationAt(1)->SetNameCount(Nation::kCommonNames, 9);
    CountingProgress progress;
    m_db.GetNationTable()->ComputeNameRanges(m_db, &progress);
    EXPECT_EQ(progress.partCounts, std::vector<int32_t>{4});
    EXPECT_EQ(progress.partSteps, 4);

    // A start is an index into the whole table, nameless entries included. In {-1, -1, 0, 0, 0, 2}
    // nation 0 starts at 2 with 3 names and nation 2 at 5 with 1; nation 1 is absent and gets -1
    // and 0.
    const struct
    {
        int nation;
        Nation::NameKind kind;
        int32_t start;
        int32_t count;
    } expected[] = {
        {0, Nation::kFirstNames, 2, 3},   {0, Nation::kSecondNames, -1, 0}, {0, Nation::kCommonNames, -1, 0},
        {1, Nation::kFirstNames, -1, 0},  {1, Nation::kSecondNames, 0, 2},  {1, Nation::kCommonNames, -1, 0},
        {2, Nation::kFirstNames, 5, 1},   {2, Nation::kSecondNames, 2, 1},  {2, Nation::kCommonNames, -1, 0},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(NationAt(e.nation)->GetNameStart(e.kind), e.start) << e.nation << " " << e.kind;
        EXPECT_EQ(NationAt(e.nation)->GetNameCount(e.kind), e.count) << e.nation << " " << e.kind;
    }
    // Progress may be null. A second run replaces the counts, so nation 0 stays at 3 and does not
    // reach 6.
    m_db.GetNationTable()->ComputeNameRanges(m_db, nullptr);
    EXPECT_EQ(NationAt(0)->GetNameCount(Nation::kFirstNames), 3);
}

TEST_F(NationTableTest, DeletedCityStadiumClubAndPersonLeaveTheNations)
{
    auto* city = new City;
    m_db.GetCityTable()->AddRecord(city);
    auto* stadium = new Stadium;
    m_db.GetStadiumTable()->AddRecord(stadium);
    auto* club = new Club;
    club->SetUniqueID(70);
    m_db.GetClubTable()->AddRecord(club);
    Person* person = Person::Create(2);
    m_db.GetPersonTable()->AddRecord(person);

    Nation* nation = NationAt(0);
    nation->SetCapitalCity(city);
    nation->SetStoredStadium(stadium);
    NationAt(1)->SetCapitalCity(city);
    auto* regen = new FutureRegen;
    regen->SetClub(club);
    ASSERT_TRUE(nation->EnsureFutureRegens(1).Add(regen));
    for (Person* player : {person, static_cast<Person*>(nullptr), person})
        nation->AddWorldclassPlayer()->SetPlayer(player);

    // These calls only make the nations let go. The records stay in their own tables, so the
    // pointers used here remain valid throughout.
    NationTable& table = *m_db.GetNationTable();
    table.RemoveCity(city);
    EXPECT_EQ(nation->GetCapitalCity(), nullptr);
    EXPECT_EQ(NationAt(1)->GetCapitalCity(), nullptr);
    table.RemoveStadium(stadium);
    EXPECT_EQ(nation->GetStoredStadium(), nullptr);
    table.RemoveClub(club);
    // The regen entry outlives its club with a null reference, whereas famous players are removed
    // together with their person. The entry that never had a player stays.
    ASSERT_EQ(nation->GetFutureRegens(1)->GetCount(), 1u);
    EXPECT_EQ(regen->GetClub(), nullptr);
    table.RemovePerson(person);
    ASSERT_EQ(nation->GetWorldclassPlayerList()->GetCount(), 1u);
    EXPECT_EQ(nation->GetWorldclassPlayerList()->GetAt(0)->GetPlayer(), nullptr);
}

TEST_F(NationTableTest, LinkUpDropsFamousPlayersWithoutAPerson)
{
    m_db.GetPersonTable()->AddRecord(Person::Create(2));
    Nation nation;
    ASSERT_TRUE(nation.CreateNew());
    // Two entries of 12 bytes follow the count. The first names player 0, which the single person
    // in the table satisfies; the second names player 5, which nothing does.
    const std::vector<uint8_t> players =
        ByteBuilder().U16(2).I32(0).I8(2).I16(68).I32(0).I8(0).I32(5).I8(1).I16(45).I32(0).I8(0).Get();
    std::vector<uint8_t> bytes = WriteBytes([&](BufferedDataOutputStream& out) { return nation.Write(out); });
    // The famous players' count sits at offset 183 of the body.
    bytes.erase(bytes.begin() + 183, bytes.begin() + 185);
    bytes.insert(bytes.begin() + 183, players.begin(), players.end());
    Nation read;
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return read.Read(in); }));
    ASSERT_EQ(read.GetWorldclassPlayerList()->GetCount(), 2u);
    // Until now both entries were present with unresolved numbers. Linking drops the one without a
    // person, where the same step on a regen with an unknown club keeps the entry.
    read.LinkUp(m_db);
    ASSERT_EQ(read.GetWorldclassPlayerList()->GetCount(), 1u);
    EXPECT_EQ(read.GetWorldclassPlayerList()->GetAt(0)->GetPlayer(), m_db.GetPersonTable()->GetAt(0));
}
