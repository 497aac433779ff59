/*
 * Checks the shared name records: how they are read and written, how users of the same name share
 * one record, and how the tables are ordered before a save. Reading leaves references as plain
 * table numbers, and LinkUp turns them into pointers, so the records referred to must be in their
 * tables before it runs. FindOrAdd counts a user in and Release counts one out, and the last
 * release also removes the common name links that mention the record. The tests work on the one
 * global Database, emptied before and after each of them.
 */
#include "database/Database.h"
#include "people/CommonNameLink.h"
#include "people/CommonNameLinkTable.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PersonNameTest : public ::testing::Test
{
protected:
    // Cleared before as well as after, because tests from other suites in the same process use the
    // same Database.
    void SetUp() override { Database::Get()->Clear(); }
    void TearDown() override { Database::Get()->Clear(); }

    PersonNameTable& FirstNames() { return *Database::Get()->GetFirstNameTable(); }
    PersonNameTable& CommonNames() { return *Database::Get()->GetCommonNameTable(); }
    CommonNameLinkTable& Links() { return *Database::Get()->GetCommonNameLinkTable(); }

    // A nation of the Database's nation table at the given position.
    Nation* AddNation()
    {
        Nation* nation = new Nation;
        nation->CreateNew();
        NationTable& nations = *Database::Get()->GetNationTable();
        // Taken before the record is added, so the number equals its position: the first nation
        // gets 0, the second 1.
        nation->SetTableIndex(static_cast<int32_t>(nations.GetCount()));
        nations.AddRecord(nation);
        return nation;
    }
};

// Builds the stored form of a name: text, 16-bit count, an optional reserved byte, then the
// nation's number, table index 3 and unique ID 77. The last two are fixed so that the tests can
// look for them after a read.
std::vector<uint8_t> NameBody(uint16_t count, bool reserved, uint8_t reservedValue, int32_t nation)
{
    ByteBuilder body;
    body.Str(u"Jan").U16(count);
    if (reserved)
        body.U8(reservedValue);
    return body.I32(nation).I32(3).I32(77).Get();
}

// The reserved byte is absent at 1018 and present from the 1019 case on. At 1143 a value other
// than zero makes the read fail.
TEST_F(PersonNameTest, BodyByVersionWithTheStoredCountIgnored)
{
    struct Case
    {
        uint16_t version;
        bool reserved;
        uint8_t reservedValue;
        bool ok;
    };
    const Case cases[] = {
        {1018, false, 0, true},
        {1019, true, 0, true},
        {1143, true, 0, true},
        {1143, true, 1, false},
    };
    for (const Case& c : cases) {
        PersonName name;
        // The stored count is 7, yet the name must come out with 0 references, since the stored
        // number is not taken over.
        const auto bytes = NameBody(7, c.reserved, c.reservedValue, 2);
        MemoryDataInput in(bytes, c.version);
        EXPECT_EQ(c.ok, name.Read(in.Stream())) << c.version;
        if (!c.ok)
            continue;
        EXPECT_TRUE(ConsumedExactly(in.Stream()));
        EXPECT_EQ(wxString("Jan"), name.GetText());
        EXPECT_EQ(0, name.GetReferenceCount());
        EXPECT_EQ(3, name.GetTableIndex());
        EXPECT_EQ(77, name.GetUniqueID());
        // Written again at the current version with the count it now holds.
        name.SetReferenceCount(2);
        // The reserved byte is written even for a name read without one. Nation 2 also survives
        // although LinkUp was never called, so the unresolved number itself is written back.
        EXPECT_EQ(NameBody(2, true, 0, 2), WriteBytes([&](BufferedDataOutputStream& out) { return name.Write(out); }));
    }
    // A body cut short at any point has to make Read fail instead of leaving a half-filled name
    // that counts as read.
    EXPECT_TRUE(EveryTruncationFails(NameBody(1, true, 0, 2), [](BufferedDataInputStream& in) {
        PersonName name;
        return name.Read(in);
    }));
}

TEST_F(PersonNameTest, NationResolvesByTableIndex)
{
    Nation* nation = AddNation();
    PersonName name;
    MemoryDataInput in(NameBody(0, true, 0, 0), 1143);
    ASSERT_TRUE(name.Read(in.Stream()));
    EXPECT_EQ(nullptr, name.GetNation()); // a number, not yet a record
    name.LinkUp(*Database::Get());
    EXPECT_EQ(nation, name.GetNation());

    PersonName outside;
    // Number 5 lies outside a table holding one nation. It must end as no nation, not as a failed
    // read or a wrong record.
    MemoryDataInput in2(NameBody(0, true, 0, 5), 1143);
    ASSERT_TRUE(outside.Read(in2.Stream()));
    outside.LinkUp(*Database::Get());
    EXPECT_EQ(nullptr, outside.GetNation());
}

// A record is shared only if the nation and the exact text agree, upper and lower case included.
// Five calls therefore make four records, and having no nation counts as a group of its own.
TEST_F(PersonNameTest, FindOrAddSharesWithinANationOnly)
{
    Nation* a = AddNation();
    Nation* b = AddNation();
    PersonName* first = FirstNames().FindOrAdd("Jan", a);
    PersonName* again = FirstNames().FindOrAdd("Jan", a);
    PersonName* other = FirstNames().FindOrAdd("Jan", b);
    PersonName* lower = FirstNames().FindOrAdd("jan", a);
    PersonName* none = FirstNames().FindOrAdd("Jan", nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(2, first->GetReferenceCount());
    EXPECT_NE(first, other);
    EXPECT_NE(first, lower);
    EXPECT_NE(first, none);
    EXPECT_EQ(4u, FirstNames().GetCount());
    EXPECT_EQ(first, FirstNames().FindByID(first->GetUniqueID()));
    // A new name has no position yet; OrderForSave is what numbers the table.
    EXPECT_EQ(-1, lower->GetTableIndex());
}

TEST_F(PersonNameTest, ReleaseAtZeroDeletesTheNameAndItsLinks)
{
    PersonName* first = FirstNames().FindOrAdd("Jan", nullptr);
    PersonName* common = CommonNames().FindOrAdd("Janek", nullptr);
    PersonName* keep = CommonNames().FindOrAdd("Other", nullptr);
    // Gives the name a second user, so the first Release below only lowers the count and the
    // second one deletes.
    FirstNames().FindOrAdd("Jan", nullptr);
    // Makes two links: one from the first name to its common name, and one between the kept name
    // and itself that has to survive.
    for (PersonName* end : {first, keep}) {
        auto* link = new CommonNameLink;
        link->SetName(end == first ? first : keep, true);
        link->SetCommonName(end == first ? common : keep);
        Links().Add(link);
    }
    // Here the name to be deleted stands on the common name side, so the clean-up has to look at
    // both ends of a link.
    auto* reverse = new CommonNameLink;
    reverse->SetName(keep, false);
    reverse->SetCommonName(first);
    Links().Add(reverse);

    FirstNames().Release(first);
    EXPECT_EQ(1u, FirstNames().GetCount());
    EXPECT_EQ(3u, Links().GetCount());

    FirstNames().Release(first);
    EXPECT_EQ(0u, FirstNames().GetCount());
    ASSERT_EQ(1u, Links().GetCount()); // both links naming it, on either side, went
    EXPECT_EQ(keep, Links().GetAt(0)->GetName());

    FirstNames().Release(nullptr);
}

// A count that reached its 16-bit limit can no longer follow its users:
// releasing must never bring it to zero while people still use the name,
// and a new user gets a record of its own.
TEST_F(PersonNameTest, AFullCountStopsSharingAndIsNeverReleasedToZero)
{
    PersonName* crowded = FirstNames().FindOrAdd("Jan", nullptr);
    // One below the limit, so the next FindOrAdd is the last that may still share this record.
    crowded->SetReferenceCount(PersonName::kFullCount - 1);
    EXPECT_EQ(crowded, FirstNames().FindOrAdd("Jan", nullptr));
    EXPECT_TRUE(crowded->IsCountFull());

    PersonName* fresh = FirstNames().FindOrAdd("Jan", nullptr);
    EXPECT_NE(crowded, fresh);
    EXPECT_EQ(1, fresh->GetReferenceCount());
    // Later users must join the fresh record, not the full one and not a third.
    EXPECT_EQ(fresh, FirstNames().FindOrAdd("Jan", nullptr));

    // Another reference at the limit must leave the count there rather than wrap it round to 0.
    crowded->AddReference();
    EXPECT_EQ(PersonName::kFullCount, crowded->GetReferenceCount());
    for (int i = 0; i < 3; ++i)
        FirstNames().Release(crowded);
    EXPECT_EQ(PersonName::kFullCount, crowded->GetReferenceCount());
    EXPECT_EQ(2u, FirstNames().GetCount());
}

// Names without a nation come first, even one with count 0 against one with 9. Then the nations
// follow each other, and within a nation the higher count comes first.
TEST_F(PersonNameTest, SortOrderNationRunsThenMostUsed)
{
    Nation* a = AddNation();
    Nation* b = AddNation();
    PersonName none;
    PersonName aLow, aHigh, bName;
    aLow.SetNation(a);
    aLow.SetReferenceCount(1);
    aHigh.SetNation(a);
    aHigh.SetReferenceCount(9);
    bName.SetNation(b);
    none.SetReferenceCount(0);
    EXPECT_LT(ComparePersonNames(&none, &aHigh), 0);
    EXPECT_GT(ComparePersonNames(&aHigh, &none), 0);
    EXPECT_LT(ComparePersonNames(&aHigh, &aLow), 0);
    EXPECT_GT(ComparePersonNames(&aLow, &aHigh), 0);
    EXPECT_LT(ComparePersonNames(&aLow, &bName), 0);
    EXPECT_GT(ComparePersonNames(&bName, &aHigh), 0);
    EXPECT_EQ(0, ComparePersonNames(&aLow, &aLow));
}

// Before a save the name tables stand in that order, numbered by position.
TEST_F(PersonNameTest, OrderForSaveSortsAndNumbers)
{
    Nation* a = AddNation();
    Nation* b = AddNation();
    // Added in the reverse of the expected order, so a sort that did nothing would fail.
    PersonName* bName = FirstNames().FindOrAdd("Bo", b);
    PersonName* aLow = FirstNames().FindOrAdd("Al", a);
    PersonName* aHigh = FirstNames().FindOrAdd("Ann", a);
    // Ann ends with 1 + 3 = 4 users against 1 for Al, which puts her first in the nation.
    for (int i = 0; i < 3; ++i)
        FirstNames().FindOrAdd("Ann", a);
    FirstNames().OrderForSave(nullptr);
    ASSERT_EQ(FirstNames().GetCount(), 3u);
    const PersonName* expected[] = {aHigh, aLow, bName};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(FirstNames().GetAt(i), expected[i]) << i;
        EXPECT_EQ(FirstNames().GetAt(i)->GetTableIndex(), i) << i;
    }
}

TEST_F(PersonNameTest, CommonNameLinkBodyAndLinkUp)
{
    PersonName* first = FirstNames().FindOrAdd("Jan", nullptr);
    PersonName* second = Database::Get()->GetSecondNameTable()->FindOrAdd("Berg", nullptr);
    PersonName* common = CommonNames().FindOrAdd("Janek", nullptr);
    // All three names get number 0 in their separate tables, so only the flag can tell whether a
    // link means the first or the second name.
    first->SetTableIndex(0);
    second->SetTableIndex(0);
    common->SetTableIndex(0);

    struct Case
    {
        uint8_t flag;
        PersonName* expected;
    };
    // Any flag other than zero selects the first name table. A 7 is read like a 1 and written back
    // as 1.
    for (const Case& c : {Case{1, first}, Case{7, first}, Case{0, second}}) {
        const auto bytes = ByteBuilder().I32(0).U8(c.flag).I32(0).Get();
        CommonNameLink link;
        ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return link.Read(in); }));
        link.LinkUp(*Database::Get());
        EXPECT_EQ(c.expected, link.GetName());
        EXPECT_EQ(common, link.GetCommonName());
        const auto written = WriteBytes([&](BufferedDataOutputStream& out) { return link.Write(out); });
        EXPECT_EQ(ByteBuilder().I32(0).U8(c.flag != 0 ? 1 : 0).I32(0).Get(), written);
    }

    CommonNameLink outside;
    // Neither 4 nor -1 matches a record. Both ends become null and are written as -1, so the 4 is
    // not kept.
    MemoryDataInput in(ByteBuilder().I32(4).U8(1).I32(-1).Get(), 1143);
    ASSERT_TRUE(outside.Read(in.Stream()));
    outside.LinkUp(*Database::Get());
    EXPECT_EQ(nullptr, outside.GetName());
    EXPECT_EQ(nullptr, outside.GetCommonName());
    EXPECT_EQ(ByteBuilder().I32(-1).U8(1).I32(-1).Get(),
              WriteBytes([&](BufferedDataOutputStream& out) { return outside.Write(out); }));
}

} // namespace
