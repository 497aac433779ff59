/*
 * Checks the body of a ban, its defaults, and what happens to bans when their person is removed.
 * The layout is the same 18 bytes for the versions tried, so one fixture serves them, and a ban
 * that was read can be written back before its person is linked.
 */
#include "world/Ban.h"
#include "world/BanTable.h"

#include "people/ActualPerson.h"
#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

TEST(Ban, NewBanEndsOnDay364Of2007WithoutMatches)
{
    Ban ban;
    ASSERT_TRUE(ban.CreateNew());
    EXPECT_EQ(ban.GetEndDate().GetDay(), 364);
    EXPECT_EQ(ban.GetEndDate().GetYear(), 2007);
    EXPECT_EQ(ban.GetBanType(), Ban::kGlobalBan);
    EXPECT_EQ(ban.GetNumberOfMatches(), -1);
    EXPECT_EQ(ban.GetPerson(), nullptr);

    ban.SetTableIndex(3);
    // The fields are person, day, year, type, matches, table position and id: 4 + 2 + 2 + 1 + 1 +
    // 4 + 4 = 18 bytes. No person is stored as -1, and -1 matches as byte 255.
    const std::vector<uint8_t> expected = ByteBuilder()
                                              .I32(-1)
                                              .I16(364)
                                              .U16(2007)
                                              .U8(0)
                                              .U8(255)
                                              .I32(3)
                                              .I32(ban.GetUniqueID())
                                              .Get();
    EXPECT_EQ(expected.size(), 18u);
    for (bool client : {false, true})
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return ban.Write(out); }, client), expected);
}

TEST(Ban, FixtureReadsAndWritesBackUnchanged)
{
    const std::vector<uint8_t> fixture =
        ByteBuilder().I32(12).I16(40).U16(2008).U8(4).I8(3).I32(0).I32(5).Get();
    for (uint16_t version : {1016, 1143}) {
        Ban ban;
        ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return ban.Read(in); }, version));
        EXPECT_EQ(ban.GetBanType(), Ban::kContinentalBan);
        EXPECT_EQ(ban.GetNumberOfMatches(), 3);
        // Person 12 was never resolved to an object, yet the number must come back out unchanged.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return ban.Write(out); }), fixture);
    }
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        Ban ban;
        return ban.Read(in);
    }));
}

TEST(BanTable, RemovePersonLeavesNoBanNamingThePerson)
{
    ActualPerson deletedPerson;
    ActualPerson otherPerson;
    Person* deleted = &deletedPerson;
    Person* other = &otherPerson;
    BanTable table;
    // Every third ban names the other person, so 200 of the 300 must be cleared, some of them
    // beyond index 255. The bans themselves stay in the table.
    for (int i = 0; i < 300; ++i) {
        Ban* ban = new Ban;
        ASSERT_TRUE(ban->CreateNew());
        ban->SetPerson(i % 3 == 0 ? other : deleted);
        table.AddRecord(ban);
    }
    table.RemovePerson(deleted);
    ASSERT_EQ(table.GetCount(), 300u);
    for (uint32_t i = 0; i < table.GetCount(); ++i)
        EXPECT_EQ(table.GetAt(static_cast<int32_t>(i))->GetPerson(), i % 3 == 0 ? other : nullptr) << i;
}
