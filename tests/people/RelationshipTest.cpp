/*
 * Checks a relationship, the lists that hold it and the objects that own such lists. A
 * relationship is eight bytes: kind, type, level, check byte and the target's index. Read keeps
 * the index, LinkUp turns it into a pointer using the table that the kind names, and Write turns
 * the pointer back into an index. A target whose class does not fit the kind stays in memory but
 * is written as -1. Lists hold up to 255 relationships where the count is one byte, and a refused
 * relationship stays with the caller.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/Relationship.h"
#include "people/RelationshipArray.h"
#include "people/TeamBlendArray.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected or input bytes of one relationship; a target of -1 stands for none.
std::vector<uint8_t> Body(uint8_t kind, uint8_t type, int8_t level, int8_t check, int32_t target)
{
    return ByteBuilder().U8(kind).U8(type).I8(level).I8(check).I32(target).Get();
}

std::vector<uint8_t> Written(Relationship& relationship)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return relationship.Write(out); });
}

// A database with two clubs, two nations and one stadium at indices 0, 1.
struct World
{
    World()
    {
        for (int i = 0; i < 2; ++i) {
            clubs[i] = new Club;
            // The index is set to match the position in the table, because a target is written by
            // its index and found again by position.
            clubs[i]->SetTableIndex(i);
            database.GetClubTable()->AddRecord(clubs[i]);
            nations[i] = new Nation;
            nations[i]->SetTableIndex(i);
            database.GetNationTable()->AddRecord(nations[i]);
        }
        stadium = new Stadium;
        stadium->SetTableIndex(0);
        database.GetStadiumTable()->AddRecord(stadium);
    }

    // The database comes first and holds the records; the pointers below are just shortcuts for
    // comparing targets.
    Database database;
    Club* clubs[2] = {};
    Nation* nations[2] = {};
    Stadium* stadium = nullptr;
};

} // namespace

TEST(Relationship, CheckBytesZeroMinusOneAnd78ReadOthersFail)
{
    struct Case
    {
        uint8_t check;
        bool reads;
    };
    for (const Case& c : {Case{0x00, true}, Case{0xFF, true}, Case{78, true}, Case{5, false}, Case{1, false}}) {
        // The byte is listed unsigned and read signed, so 0xFF arrives as -1.
        const auto bytes = Body(1, 3, 40, static_cast<int8_t>(c.check), 1);
        Relationship relationship;
        MemoryDataInput in(bytes, kTestDataVersion);
        EXPECT_EQ(relationship.Read(in.Stream()), c.reads) << int(c.check);
        if (c.reads) {
            // An accepted check byte is kept as it was read, not replaced by a standard value, so
            // that writing gives back the same bytes.
            EXPECT_TRUE(ConsumedExactly(in.Stream()));
            EXPECT_EQ(relationship.GetCheckByte(), static_cast<int8_t>(c.check));
        }
    }
}

TEST(Relationship, EveryTruncationFails)
{
    Relationship relationship;
    EXPECT_TRUE(EveryTruncationFails(Body(2, 6, 50, 78, 3),
                                     [&](BufferedDataInputStream& in) { return relationship.Read(in); }));
}

TEST(Relationship, NewRelationshipWritesCheckByteFFAndReadsBackTheSameBytes)
{
    World world;
    // The check byte is never set here: a relationship made in memory starts with -1. SetType(4)
    // also sets the kind to 1, which is why the club is written with its index.
    Relationship made;
    made.SetType(4);
    made.SetLevel(60);
    made.SetTarget(world.clubs[1]);
    const auto bytes = Written(made);
    EXPECT_EQ(bytes, Body(1, 4, 60, -1, 1));

    Relationship read;
    MemoryDataInput in(bytes, kTestDataVersion);
    ASSERT_TRUE(read.Read(in.Stream()));
    // Before this call the relationship only knows index 1 of kind 1; the pointer to the club
    // comes from the table.
    read.LinkUp(world.database);
    EXPECT_EQ(read.GetTarget(), world.clubs[1]);
    EXPECT_EQ(Written(read), bytes);
}

TEST(Relationship, LinkUpUsesTheTableTheKindNames)
{
    World world;
    struct Case
    {
        uint8_t kind;
        int32_t index;
        DatabaseRecord* expected;
    };
    const Case cases[] = {
        {1, 1, world.clubs[1]}, {2, 0, world.nations[0]}, {5, 0, world.stadium},
        {1, 2, nullptr},        // past the end of the clubs
        {2, -1, nullptr},       // none
        {0, 0, nullptr},        // no table for kind 0, whatever the index
        {6, 0, nullptr},        // unknown kind
    };
    for (const Case& c : cases) {
        Relationship relationship;
        MemoryDataInput in(Body(c.kind, 0, 0, 0, c.index), kTestDataVersion);
        // Read accepts an index out of range and an unknown kind, so a bad reference does not fail
        // the file. LinkUp is what turns it into a null target.
        ASSERT_TRUE(relationship.Read(in.Stream()));
        relationship.LinkUp(world.database);
        EXPECT_EQ(relationship.GetTarget(), c.expected) << int(c.kind) << " " << c.index;
    }
}

TEST(Relationship, SetTypeSetsTheKindThatGoesWithTheType)
{
    // Pairs of type and kind: 1 and 2 go with kind 3, types 3 to 5 with clubs (1), types 6 and 70
    // with nations (2). Types 9 and 23 get kind 0 from SetType alone; only MakeSecondNation and
    // MakeReserveStadium give them kinds 2 and 5.
    const std::pair<uint8_t, uint8_t> cases[] = {{1, 3}, {2, 3}, {3, 1},  {4, 1},  {5, 1},  {6, 2},
                                                  {70, 2}, {9, 0}, {10, 0}, {23, 0}, {0, 0}, {7, 0}};
    for (const auto& [type, kind] : cases) {
        Relationship relationship;
        relationship.SetType(type);
        EXPECT_EQ(relationship.GetType(), type);
        EXPECT_EQ(relationship.GetTargetKind(), kind) << int(type);
    }
}

TEST(Relationship, TargetOfAnotherClassThanItsKindIsNeverCastAndIsWrittenAsNone)
{
    World world;
    // A nation relationship whose type is changed to a club type keeps the
    // nation as target; its index must not be written as a club's.
    Relationship changed;
    changed.SetType(6);
    changed.SetTarget(world.nations[1]);
    EXPECT_EQ(changed.GetTargetNation(), world.nations[1]);
    // Type 3 switches the kind to club but does not clear the target. From here on the kind and
    // the target disagree, and GetTargetNation answers null because it goes by both.
    changed.SetType(3);
    EXPECT_EQ(changed.GetTarget(), world.nations[1]);
    EXPECT_EQ(changed.GetTargetKind(), Relationship::kTargetClub);
    EXPECT_EQ(changed.GetTargetNation(), nullptr);
    EXPECT_FALSE(changed.TargetMatchesKind());
    // Had index 1 been written with the club kind, the next LinkUp would have found clubs[1]
    // instead of a nation.
    EXPECT_EQ(Written(changed), Body(1, 3, 0, -1, -1));

    // A nation kind pointing at a club.
    Relationship wrong;
    wrong.SetType(70);
    wrong.SetTarget(world.clubs[0]);
    // The kind says nation here, so it is the class of the target itself that makes the getter
    // answer null.
    EXPECT_EQ(wrong.GetTargetNation(), nullptr);
    EXPECT_EQ(wrong.GetTargetStadium(), nullptr);
    EXPECT_EQ(Written(wrong), Body(2, 70, 0, -1, -1));

    // A kind without a table keeps its target in memory only.
    Relationship none;
    none.SetType(6);
    // The target is set while the kind is still nation; changing to type 10 afterwards sets kind
    // 0, which has no table, so -1 is written.
    none.SetTarget(world.nations[0]);
    none.SetType(10);
    EXPECT_EQ(Written(none), Body(0, 10, 0, -1, -1));
}

TEST(Relationship, FixedKinds)
{
    World world;
    Relationship second;
    // Reading first gives the relationship check byte 78, which shows that the Make method changes
    // kind, type, level and target but not that byte.
    MemoryDataInput in(Body(0, 0, 0, 78, -1), kTestDataVersion);
    ASSERT_TRUE(second.Read(in.Stream()));
    second.MakeSecondNation(world.nations[1]);
    EXPECT_TRUE(second.IsSecondNation());
    EXPECT_EQ(second.GetTargetNation(), world.nations[1]);
    EXPECT_EQ(Written(second), Body(2, 9, 100, 78, 1)); // check byte kept

    Relationship retired;
    retired.MakeInternationalRetirement();
    EXPECT_TRUE(retired.IsInternationalRetirement());
    const auto bytes = Written(retired);
    // Retirement has no target: kind 0, type 10, level 100 and index -1. After reading and LinkUp
    // the target is still null.
    EXPECT_EQ(bytes, Body(0, 10, 100, -1, -1));
    Relationship back;
    MemoryDataInput again(bytes, kTestDataVersion);
    ASSERT_TRUE(back.Read(again.Stream()));
    back.LinkUp(world.database);
    EXPECT_EQ(back.GetTarget(), nullptr);

    Relationship reserve;
    reserve.MakeReserveStadium(world.stadium);
    EXPECT_TRUE(reserve.IsReserveStadium());
    EXPECT_EQ(reserve.GetTargetStadium(), world.stadium);
    // Kind 5 is the stadium kind and the stadium sits at index 0, so 0 is a real reference here
    // and not an empty one.
    EXPECT_EQ(Written(reserve), Body(5, 23, 100, -1, 0));
}

TEST(RelationshipArray, HoldsAtMost255AndReadsThemBack)
{
    RelationshipArray list;
    for (int i = 0; i < 255; ++i) {
        auto* relationship = new Relationship;
        // The running number marks the position in the list. It wraps in the signed byte, so the
        // last one, 254, is stored as -2, and the check below uses the same cast.
        relationship->SetLevel(static_cast<int8_t>(i));
        ASSERT_TRUE(list.Add(relationship));
    }
    auto* extra = new Relationship;
    EXPECT_FALSE(list.Add(extra));
    // The list did not take it, so it has to be deleted here.
    delete extra;

    const auto bytes = WriteBytes([&](BufferedDataOutputStream& out) { return list.Write(out); });
    // One count byte and 255 entries of eight bytes make 2041 bytes.
    ASSERT_EQ(bytes.size(), 1u + 255u * 8u);
    EXPECT_EQ(bytes[0], 255);
    RelationshipArray back;
    EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return back.Read(in); }));
    ASSERT_EQ(back.GetCount(), 255u);
    EXPECT_EQ(back.GetAt(254)->GetLevel(), static_cast<int8_t>(254));
}

TEST(RelationshipArray, AFailingEntryFailsTheList)
{
    // Two entries are announced, and the second has the refused check byte 5.
    const auto bytes = ByteBuilder().U8(2).Append(Body(1, 3, 0, 0, 0)).Append(Body(1, 3, 0, 5, 0)).Get();
    RelationshipArray list;
    MemoryDataInput in(bytes, kTestDataVersion);
    EXPECT_FALSE(list.Read(in.Stream()));
    // The entry read before the failure stays in the list, so a caller must go by the return value
    // and not by the count.
    EXPECT_EQ(list.GetCount(), 1u);
}

TEST(RelationshipArray, RemoveAllTargetingKeepsTheOthersInOrder)
{
    World world;
    RelationshipArray list;
    // The club to remove stands first, in the middle and last, so the removal is tried at both
    // ends and between entries that stay.
    DatabaseRecord* targets[] = {world.clubs[0], world.nations[0], world.clubs[0], world.clubs[1], world.clubs[0]};
    for (DatabaseRecord* target : targets) {
        auto* relationship = new Relationship;
        relationship->SetTarget(target);
        ASSERT_TRUE(list.Add(relationship));
    }
    list.RemoveAllTargeting(world.clubs[0]);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(0)->GetTarget(), world.nations[0]);
    EXPECT_EQ(list.GetAt(1)->GetTarget(), world.clubs[1]);
}

TEST(TeamBlendArray, CountsWithFourBytes)
{
    TeamBlendArray list;
    ASSERT_TRUE(list.Add(new Relationship));
    const auto bytes = WriteBytes([&](BufferedDataOutputStream& out) { return list.Write(out); });
    // Unlike the one-byte count of RelationshipArray, this list writes four bytes. The entry is an
    // untouched relationship: kind, type and level 0, check byte -1, no target.
    EXPECT_EQ(bytes, ByteBuilder().U32(1).Append(Body(0, 0, 0, -1, -1)).Get());
}

// Every holder answers a refusal the same way: the caller keeps the object,
// alive and unchanged, and the holder's list is as it was.
TEST(RelationshipContainer, AFullHolderRefusesAndTheCallerKeepsTheRelationship)
{
    ActualPerson person(2);
    Club club;
    Nation nation;
    // The three are used through their common base, so the same steps run on each. They own the
    // 255 relationships they accepted.
    RelationshipContainer* holders[] = {&person, &club, &nation};
    for (RelationshipContainer* holder : holders) {
        EXPECT_FALSE(holder->AddRelationship(nullptr));
        for (int i = 0; i < 255; ++i)
            ASSERT_TRUE(holder->AddRelationship(new Relationship));
        Relationship* refused = new Relationship;
        refused->SetLevel(7);
        // Taken after the refused object was made, so the count must not move at all during the
        // call. A lower number would mean that the holder had freed it.
        const int32_t used = Relationship::GetPool().GetUsedCount();
        EXPECT_FALSE(holder->AddRelationship(refused));
        EXPECT_EQ(holder->GetRelationshipCount(), 255);
        EXPECT_EQ(Relationship::GetPool().GetUsedCount(), used);
        EXPECT_EQ(refused->GetLevel(), 7);
        delete refused;
    }
}
