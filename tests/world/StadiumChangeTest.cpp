/*
 * Checks stadium changes from their bytes up to the table that holds them. A change is either a
 * team's move (kind 1) or a capacity change (kind 2), and it reads its links as table indexes.
 * ResolvePointers turns these into pointers, attaches capacity changes to their stadium and makes
 * a move its team's pending one, so the tables must be filled before it runs. The clean-up tests
 * then follow what happens to changes when a stadium or team they refer to goes away.
 */
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"

#include "WorldTestSupport.h"
#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

namespace {

// Builds the 38-byte form used from 1034 on. Team and current stadium are table indexes, with -1
// for none; the other two links are fixed at -1. Each date is a day followed by a year, and the
// last value, 70, is the unique id.
std::vector<uint8_t> ChangeBytes(int32_t team, int32_t current, uint8_t kind, uint8_t reserved = 0)
{
    return ByteBuilder()
        .I32(team)
        .I32(current)
        .I32(-1)
        .I16(10)
        .U16(2008)
        .I16(200)
        .U16(2009)
        .U32(61000)
        .U8(kind)
        .I32(-1)
        .U8(reserved)
        .I32(0)
        .I32(70)
        .Get();
}

} // namespace

TEST(StadiumChange, BodyAndClientForm)
{
    const std::vector<uint8_t> fixture = ChangeBytes(4, 1, 2);
    StadiumChange change;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return change.Read(in); }));
    EXPECT_EQ(change.GetCapacity(), 61000u);
    EXPECT_EQ(change.GetChangeDate().GetDay(), 200);
    EXPECT_EQ(change.GetFirstDate().GetYear(), 2008);
    EXPECT_EQ(BodyOf(change), fixture);
    // The client form keeps only the last two values, 8 of the 38 bytes.
    EXPECT_EQ(BodyOf(change, true), ByteBuilder().I32(0).I32(70).Get());
    EXPECT_TRUE(FreshRefusesTruncations<StadiumChange>(fixture));

    PropertyValue value;
    ASSERT_TRUE(change.GetProperty(vex::FourCC("capa"), value));
    EXPECT_EQ(value.GetInt(), 61000);
    ASSERT_TRUE(change.GetProperty(vex::FourCC("date"), value));
    EXPECT_TRUE(value.IsDate());
}

TEST(StadiumChange, ReservedByteMustBeZeroFrom1034)
{
    EXPECT_FALSE(FreshReadsExactly<StadiumChange>(ChangeBytes(-1, 0, 2, 1), 1143));
    // Before 1034 there is no reserved byte: the same bytes without it read.
    std::vector<uint8_t> old = ChangeBytes(-1, 0, 2);
    // The reserved byte is at offset 29: three links (12 bytes), two dates (8), the capacity (4),
    // the kind (1) and one more link (4) come before it. Any field added ahead of it in
    // ChangeBytes moves this offset.
    old.erase(old.begin() + 29);
    EXPECT_TRUE(FreshReadsExactly<StadiumChange>(old, 1033));
}

TEST(StadiumChange, NewChangesAndIsEmpty)
{
    Stadium stadium;
    // The constructor used decides the kind: a stadium alone makes a capacity change, a team and a
    // stadium make a move. The change gets a unique id at once but has no table index, as it is in
    // no table yet.
    StadiumChange capacity(&stadium);
    EXPECT_EQ(capacity.GetKind(), StadiumChange::kCapacityChange);
    EXPECT_EQ(capacity.GetCurrentStadium(), &stadium);
    EXPECT_EQ(capacity.GetTableIndex(), -1);
    EXPECT_GE(capacity.GetUniqueID(), 0);

    Team team;
    StadiumChange move(&team, &stadium);
    EXPECT_EQ(move.GetKind(), StadiumChange::kTeamMove);
    EXPECT_EQ(move.GetTeam(), &team);
    // A move that knows only its team and current stadium counts as empty; an alternative stadium
    // is enough to change that.
    EXPECT_TRUE(move.IsEmpty());
    move.SetAlternativeStadium(&stadium);
    EXPECT_FALSE(move.IsEmpty());
}

TEST(StadiumChange, LinkUpAttachesCapacityChangesInTableOrder)
{
    Database database;
    Stadium* stadium = new Stadium;
    // The stadium must be in its table before the changes are resolved, since index 0 in their
    // bodies refers to it.
    database.GetStadiumTable()->AddRecord(stadium);
    StadiumChangeTable* changes = database.GetStadiumChangeTable();
    // Kind 2 with stadium 0, kind 2 without a stadium, kind 1 without a
    // team, and another kind 2 with stadium 0.
    const std::vector<std::vector<uint8_t>> bodies = {
        ChangeBytes(-1, 0, 2), ChangeBytes(-1, -1, 2), ChangeBytes(-1, 0, 1), ChangeBytes(-1, 0, 2)};
    for (const std::vector<uint8_t>& body : bodies) {
        StadiumChange* change = new StadiumChange;
        ASSERT_TRUE(ReadsExactly(body, [&](BufferedDataInputStream& in) { return change->Read(in); }));
        changes->AddRecord(change);
    }
    changes->ResolvePointers(database, nullptr);
    // Only the first and last bodies qualify. The second has no stadium and the third is a move,
    // so the stadium lists table entries 0 and 3, in that order.
    ASSERT_EQ(stadium->GetChangeCount(), 2u);
    DBRecordArray listed;
    stadium->GetChanges(listed);
    EXPECT_EQ(listed.GetAt(0), changes->GetAt(0));
    EXPECT_EQ(listed.GetAt(1), changes->GetAt(3));
}

TEST(StadiumChangeTable, CleanUpsTestEachFieldOnItsOwn)
{
    StadiumChangeTable table;
    Stadium deleted;
    Stadium kept;
    Team team;
    Team otherTeam;
    // The deleted stadium is put in different fields of two moves, with the kept one beside it, so
    // clearing too much or too little shows up.
    StadiumChange* move = new StadiumChange(&team, &deleted);
    move->SetNewStadium(&kept);
    move->SetAlternativeStadium(&deleted);
    StadiumChange* other = new StadiumChange(&otherTeam, &kept);
    other->SetNewStadium(&deleted);
    // A capacity change that names the team (only a file can make one).
    StadiumChange* capacity = new StadiumChange(&kept);
    capacity->SetTeam(&team);
    for (StadiumChange* change : {move, other, capacity})
        table.AddRecord(change);

    // Clears just the fields that point to this stadium; the changes themselves stay in the table.
    table.RemoveStadium(&deleted);
    EXPECT_EQ(move->GetCurrentStadium(), nullptr);
    EXPECT_EQ(move->GetNewStadium(), &kept);
    EXPECT_EQ(move->GetAlternativeStadium(), nullptr);
    EXPECT_EQ(other->GetCurrentStadium(), &kept);
    EXPECT_EQ(other->GetNewStadium(), nullptr);

    // A move of a deleted team goes with it; a change of another kind
    // only lets go of the team.
    table.RemoveTeam(&team);
    // Three changes become two and the later ones move down, so positions taken before the call no
    // longer hold.
    ASSERT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(table.GetAt(0), other);
    EXPECT_EQ(table.GetAt(1), capacity);
    EXPECT_EQ(capacity->GetTeam(), nullptr);
    EXPECT_EQ(other->GetTeam(), &otherTeam);
}

// A move read from the file is its team's pending change: the team's
// setters change it instead of adding another, and deleting the team
// deletes it, together with an earlier move of the same team.
TEST(StadiumChange, AMoveReadFromTheFileIsItsTeamsPendingChange)
{
    // This test uses the shared database, so it is cleared before and after to keep records from
    // passing between tests.
    Database& database = *Database::Get();
    database.Clear();
    Team* team = new Team;
    team->CreateNew();
    database.GetTeamTable()->AddRecord(team);
    Stadium* stadiums[3];
    // The loop variable is a reference to the pointer, otherwise the new stadiums would not be
    // stored in the array.
    for (Stadium*& stadium : stadiums) {
        stadium = new Stadium;
        database.GetStadiumTable()->AddRecord(stadium);
        stadium->SetTableIndex(static_cast<int32_t>(database.GetStadiumTable()->GetCount() - 1));
    }
    StadiumChangeTable* changes = database.GetStadiumChangeTable();
    for (int32_t current : {0, 1}) {
        StadiumChange* change = new StadiumChange;
        ASSERT_TRUE(ReadsExactly(ChangeBytes(0, current, 1), [&](BufferedDataInputStream& in) { return change->Read(in); }));
        changes->AddRecord(change);
    }
    changes->ResolvePointers(database, nullptr);
    // Both moves name team 0, and the later one in table order becomes the pending change.
    StadiumChange* pending = changes->GetAt(1);
    ASSERT_EQ(team->GetPendingStadiumChange(), pending);

    team->SetStadium(stadiums[2]);
    EXPECT_EQ(pending->GetCurrentStadium(), stadiums[2]);
    team->SetNewStadium(stadiums[0]);
    EXPECT_EQ(changes->GetCount(), 2u) << "the pending change is changed, none added";
    EXPECT_EQ(pending->GetNewStadium(), stadiums[0]);
    EXPECT_EQ(team->GetNewStadium(), stadiums[0]);

    // Removes both moves, not just the pending one, so neither team nor pending may be used after
    // this.
    database.DeleteRecord(team);
    EXPECT_EQ(changes->GetCount(), 0u);
    database.Clear();
}
