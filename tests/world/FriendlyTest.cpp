/*
 * Follows international friendlies from stored numbers to linked records. A friendly is read with
 * table indices for its nations and stadium, and linking turns these into pointers and lists the
 * friendly with both nations. The tests then change the opposition, the venue or the records
 * themselves and check that the friendly and the nations' lists still agree. They work on the
 * shared Database, which is cleared around each test.
 */
#include "world/InternationalFriendly.h"

#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/InternationalFriendlyTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/NationalTeam.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

TEST(InternationalFriendly, BodyReadsAndWritesBackUnchanged)
{
    // In order: home nation, away nation, stadium, day, year, another number and the unique ID.
    // Without linking, the indices are written back as read, the -1 for no nation included.
    const std::vector<uint8_t> fixture = ByteBuilder().I32(2).I32(-1).I32(7).I16(120).U16(2008).I32(3).I32(99).Get();
    InternationalFriendly friendly;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return friendly.Read(in); }));
    EXPECT_EQ(friendly.GetDate(), ShortDate(120, 2008));
    EXPECT_EQ(friendly.GetUniqueID(), 99);
    for (bool client : {false, true})
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return friendly.Write(out); }, client), fixture);
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        InternationalFriendly f;
        return f.Read(in);
    }));
}

namespace {

// Three nations, the first with a national team at a stadium, and the
// friendlies of the table read as numbers, as a load leaves them.
class FriendlyDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The Database is shared by the whole process, so records left by an earlier test would
        // shift the table indices used here. It is cleared before and after each test.
        m_db = Database::Get();
        m_db->Clear();
        for (int i = 0; i < 2; ++i) {
            auto* stadium = new Stadium;
            // The IDs 300 and 301 differ from the table indices 0 and 1 on purpose of the checks:
            // the stored links are indices, so a lookup by ID would find nothing.
            stadium->SetUniqueID(300 + i);
            m_db->GetStadiumTable()->AddRecord(stadium);
        }
        for (int i = 0; i < 3; ++i) {
            auto* nation = new Nation;
            nation->SetUniqueID(100 + i);
            m_db->GetNationTable()->AddRecord(nation);
        }
        // The nation needs its team before the stadium is set, because this stadium is the team's,
        // apart from the nation's own link that SetStoredStadium sets.
        Team* team = Team::Create(NationalTeam::kStreamKind);
        team->InitForContainer(NationAt(0));
        ASSERT_TRUE(NationAt(0)->AddTeam(team));
        m_db->GetTeamTable()->AddRecord(team);
        NationAt(0)->SetStadium(StadiumAt(1));
    }
    void TearDown() override { m_db->Clear(); }

    // Adds a friendly whose links are still plain indices; nothing is listed with a nation until
    // LinkUp runs. The unique ID follows from the nations, 500 + home * 10 + away, so home 0 and
    // away 1 give 501, and repeated pairs share an ID.
    InternationalFriendly* AddRead(int32_t home, int32_t away, int32_t stadium)
    {
        const std::vector<uint8_t> bytes =
            ByteBuilder().I32(home).I32(away).I32(stadium).I16(0).U16(2008).I32(-1).I32(500 + home * 10 + away).Get();
        auto* friendly = new InternationalFriendly;
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return friendly->Read(in); }));
        m_db->GetInternationalFriendlyTable()->AddRecord(friendly);
        return friendly;
    }
    void LinkUp() { m_db->GetInternationalFriendlyTable()->ResolvePointers(*m_db, nullptr); }
    Nation* NationAt(int32_t i) const { return m_db->GetNationTable()->GetAt(i); }
    Stadium* StadiumAt(int32_t i) const { return m_db->GetStadiumTable()->GetAt(i); }

    // Whether a friendly is at home and who the opposition is depend on the nation looking at it,
    // which is passed through a global context and not as an argument. The context is put back to
    // null so that it cannot reach the next query. The array of 5 admits just four-letter codes
    // with their terminator.
    PropertyValue Seen(InternationalFriendly* friendly, Nation* context, const char (&code)[5])
    {
        PropertyValue value;
        SetPropertyContext(context);
        EXPECT_TRUE(friendly->GetProperty(vex::FourCC(code), value));
        SetPropertyContext(nullptr);
        return value;
    }

    Database* m_db = nullptr;
};

} // namespace

TEST_F(FriendlyDatabase, LinkUpListsEachFriendlyWithBothNations)
{
    InternationalFriendly* first = AddRead(0, 1, 0);
    InternationalFriendly* same = AddRead(2, 2, -1);
    AddRead(1, 9, 5); // an away nation and a stadium that do not resolve
    LinkUp();
    EXPECT_EQ(first->GetStadium(), StadiumAt(0));
    EXPECT_EQ(NationAt(0)->GetFriendlyCount(), 1u);
    // Nation 1 has the first friendly as its away side and the third as its home side. The third
    // stays listed there although its other links do not resolve.
    ASSERT_EQ(NationAt(1)->GetFriendlyCount(), 2u);
    EXPECT_EQ(NationAt(1)->GetFriendlyAt(0), first);
    // Home and away the same nation: listed twice.
    ASSERT_EQ(NationAt(2)->GetFriendlyCount(), 2u);
    EXPECT_EQ(NationAt(2)->GetFriendlyAt(1), same);

    EXPECT_TRUE(Seen(first, NationAt(0), "athm").GetBool());
    EXPECT_EQ(Seen(first, NationAt(0), "oppo").GetRecord(), NationAt(1));
    EXPECT_FALSE(Seen(first, NationAt(1), "athm").GetBool());
    EXPECT_EQ(Seen(first, NationAt(1), "oppo").GetRecord(), NationAt(0));
    EXPECT_EQ(Seen(first, nullptr, "stad").GetRecord(), StadiumAt(0));
    EXPECT_TRUE(Seen(first, nullptr, "date").IsDate());
}

TEST_F(FriendlyDatabase, NewFriendlyIsAtHomeAtTheMainTeamsStadium)
{
    Nation* nation = NationAt(0);
    InternationalFriendly* friendly = nation->AddFriendly();
    ASSERT_NE(friendly, nullptr);
    EXPECT_EQ(friendly->GetHomeNation(), nation);
    EXPECT_EQ(friendly->GetAwayNation(), nullptr);
    EXPECT_EQ(friendly->GetStadium(), StadiumAt(1));
    EXPECT_TRUE(friendly->GetDate().IsNull());
    // The friendly can already be found by its ID in the table, yet its table index is still -1.
    EXPECT_EQ(friendly->GetTableIndex(), -1);
    EXPECT_EQ(m_db->GetInternationalFriendlyTable()->FindByID(friendly->GetUniqueID()), friendly);
    EXPECT_TRUE(Seen(friendly, nation, "athm").GetBool());
    EXPECT_EQ(Seen(friendly, nation, "oppo").GetRecord(), nullptr);
    PropertiedArray rows;
    nation->GetFriendlies(rows);
    ASSERT_EQ(rows.GetCount(), 1u);
    EXPECT_EQ(rows.Item(0), friendly);
    // A nation without teams plays nowhere.
    EXPECT_EQ(NationAt(1)->AddFriendly()->GetStadium(), nullptr);
}

TEST_F(FriendlyDatabase, ChoosingTheOppositionMovesTheFriendlyBetweenLists)
{
    InternationalFriendly* friendly = AddRead(0, 1, 0);
    LinkUp();
    // Seen from its away nation, a new opposition replaces the home nation.
    friendly->SetOpponent(NationAt(1), NationAt(2));
    EXPECT_EQ(friendly->GetHomeNation(), NationAt(2));
    EXPECT_EQ(friendly->GetAwayNation(), NationAt(1));
    EXPECT_EQ(NationAt(0)->GetFriendlyCount(), 0u);
    EXPECT_EQ(NationAt(2)->GetFriendlyCount(), 1u);
    // No opposition leaves it in the context nation's list only.
    friendly->SetOpponent(NationAt(1), nullptr);
    EXPECT_EQ(friendly->GetHomeNation(), nullptr);
    EXPECT_EQ(NationAt(2)->GetFriendlyCount(), 0u);
    EXPECT_EQ(NationAt(1)->GetFriendlyCount(), 1u);

    // Nation 1 is the away side, so the opposition goes into the empty home place. SetAtHome then
    // swaps the two sides and swaps them back.
    friendly->SetOpponent(NationAt(1), NationAt(0));
    friendly->SetAtHome(NationAt(1), true);
    EXPECT_EQ(friendly->GetHomeNation(), NationAt(1));
    EXPECT_EQ(friendly->GetAwayNation(), NationAt(0));
    friendly->SetAtHome(NationAt(1), false);
    EXPECT_EQ(friendly->GetHomeNation(), NationAt(0));
    EXPECT_EQ(friendly->GetAwayNation(), NationAt(1));
    // After the swaps each nation still lists the friendly once, neither twice nor not at all.
    EXPECT_EQ(NationAt(0)->GetFriendlyCount(), 1u);
    EXPECT_EQ(NationAt(1)->GetFriendlyCount(), 1u);
}

TEST_F(FriendlyDatabase, DeletingFriendliesAndStadiums)
{
    InternationalFriendly* first = AddRead(0, 1, 0);
    // Nation 1 plays itself here, so with the first friendly its list holds three entries.
    InternationalFriendly* second = AddRead(1, 1, 0);
    AddRead(2, 0, 1);
    LinkUp();
    InternationalFriendlyTable* table = m_db->GetInternationalFriendlyTable();
    // Removing the stadium only clears the link; the friendlies stay in the table.
    table->RemoveStadium(StadiumAt(0));
    EXPECT_EQ(first->GetStadium(), nullptr);
    EXPECT_EQ(second->GetStadium(), nullptr);
    EXPECT_EQ(table->GetAt(2)->GetStadium(), StadiumAt(1));

    table->DeleteFriendly(nullptr);
    table->DeleteFriendly(second);
    // Deleting the second friendly takes out both of its entries, 3 - 2 = 1, and leaves the first
    // one's.
    EXPECT_EQ(NationAt(1)->GetFriendlyCount(), 1u);
    table->DeleteFriendly(first);
    EXPECT_EQ(NationAt(1)->GetFriendlyCount(), 0u);
    ASSERT_EQ(NationAt(0)->GetFriendlyCount(), 1u);
    EXPECT_EQ(table->GetCount(), 1u);
    // 501 was the ID of the first friendly: 500 + 0 * 10 + 1.
    EXPECT_EQ(table->FindByID(501), nullptr);
}

// The list is never stored: a nation keeps every friendly the table gives
// it, however many.
TEST_F(FriendlyDatabase, MoreThan255FriendliesStayListed)
{
    // 300 is more than a one-byte count can hold. All of them have the ID 501, so the lists must
    // not drop friendlies with equal IDs.
    for (int i = 0; i < 300; ++i)
        AddRead(0, 1, -1);
    LinkUp();
    EXPECT_EQ(NationAt(0)->GetFriendlyCount(), 300u);
    EXPECT_NE(NationAt(1)->GetFriendlyAt(299), nullptr);
}

// The Database's deletions reach the nations and the friendlies: a deleted
// stadium leaves the friendlies played there, the nation's own stadium
// link and its national team's stadium; a deleted city leaves the capitals.
TEST_F(FriendlyDatabase, DeletingAStadiumOrACityThroughTheDatabase)
{
    InternationalFriendly* there = AddRead(0, 1, 1);
    InternationalFriendly* elsewhere = AddRead(1, 2, 0);
    LinkUp();
    // Nation 0 now refers to stadium 1 twice, through its own link and through its team from
    // SetUp, and the deletion has to clear both.
    NationAt(0)->SetStoredStadium(StadiumAt(1));
    NationAt(2)->SetStoredStadium(StadiumAt(0));
    auto* city = new City;
    m_db->GetCityTable()->AddRecord(city);
    NationAt(0)->SetCapitalCity(city);
    NationAt(1)->SetCapitalCity(city);

    Stadium* doomed = StadiumAt(1);
    // The deleted stadium is the last in its table, so StadiumAt(0) still names the survivor in
    // the checks that follow.
    m_db->DeleteRecord(doomed);
    EXPECT_EQ(m_db->GetStadiumTable()->GetCount(), 1u);
    EXPECT_EQ(there->GetStadium(), nullptr);
    EXPECT_EQ(elsewhere->GetStadium(), StadiumAt(0));
    EXPECT_EQ(NationAt(0)->GetStoredStadium(), nullptr);
    EXPECT_EQ(NationAt(0)->GetStadium(), nullptr);
    EXPECT_EQ(NationAt(2)->GetStoredStadium(), StadiumAt(0));
    EXPECT_EQ(NationAt(0)->GetFriendlyCount(), 1u) << "the friendly stays";

    m_db->DeleteRecord(city);
    EXPECT_EQ(m_db->GetCityTable()->GetCount(), 0u);
    EXPECT_EQ(NationAt(0)->GetCapitalCity(), nullptr);
    EXPECT_EQ(NationAt(1)->GetCapitalCity(), nullptr);
}
