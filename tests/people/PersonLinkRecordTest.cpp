/*
 * Tests the small records that hang on a person, such as loans, future transfers, confidence,
 * retirements, injuries and installments, at two levels. Single records are read from hand-built
 * bytes and written back, with no database involved. Whole tables are then loaded and resolved, so
 * that stored indices or unique IDs become pointers and persons and clubs learn of their records.
 * The removal tests start from such linked tables and check that deleting a person, club or injury
 * also clears the other side. Most table tests use a World with its own Database; the starting
 * injury removal test has to use the shared one.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFRecord.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallments.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonTable.h"
#include "people/RetiredPerson.h"
#include "people/Retirement.h"
#include "people/RetirementTable.h"
#include "people/StartingInjury.h"
#include "people/StartingInjuryTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Takes the common Streamable base, so one helper serves each record type. The reference is not
// const because Write is called on it.
std::vector<uint8_t> Written(Streamable& object)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return object.Write(out); });
}

// A date takes four bytes, the day of the year and then the year. It appends to the builder it is
// given and returns that same builder.
ByteBuilder& Date(ByteBuilder& bytes, int16_t day, uint16_t year)
{
    return bytes.I16(day).U16(year);
}

// A body of each link record, read at the current version, written back
// unchanged and failing at every truncation.
struct BodyCase
{
    const char* name;
    // A factory and not an object, because each truncated read needs a record that no earlier read
    // has touched.
    std::function<Streamable*()> make;
    std::vector<uint8_t> body;
};

// These are bare record bodies. In a table each record has one more byte in front, which is why
// the table tests below start their records with U8(0).
std::vector<BodyCase> BodyCases()
{
    ByteBuilder loan;
    loan.I32(3).I32(4);
    Date(loan, 181, 2007);
    Date(loan, 181, 2008);
    // The flags byte 0x85 is 0x81 plus the recall bit 0x04. The other bits have to come back
    // unchanged as well.
    loan.U8(0x85).I8(-1).I32(-1).I8(50).I32(0).I32(41);

    ByteBuilder transfer;
    transfer.I32(3).I32(-1);
    Date(transfer, 181, 2008);
    transfer.I32(250000).I32(-1).I8(-7);
    Date(transfer, 0, 1900);
    transfer.U8(16).I32(1).I32(42);

    ByteBuilder retirement;
    retirement.I32(17);
    Date(retirement, 100, 2009);
    retirement.U8(0).I32(2).I32(43);

    ByteBuilder injury;
    injury.I32(3).I32(0);
    Date(injury, 181, 2007);
    Date(injury, 211, 2007);
    // The two flag bytes differ and the number after them is negative, so swapped fields or a lost
    // sign would change the bytes written back.
    injury.U8(1).U8(0).I8(-3).I32(3).I32(44);

    ByteBuilder hof;
    // Includes an empty string, which has to be written back as one and must not shift the fields
    // after it.
    hof.U8(9).I32(3).Str(u"Ann").Str(u"Berg").Str(u"");
    Date(hof, 5, 1999);
    hof.I32(1).Str(u"x").I32(-1).I32(2).I32(0).U8(1).U8(2).I32(4).I32(45);

    // The values sit near the edges of their fields: 65535 is the largest a U16 can hold, and -5
    // would show a signed amount read as unsigned.
    return {
        {"Loan", [] { return new Loan; }, loan.Get()},
        {"FutureTransfer", [] { return new FutureTransfer; }, transfer.Get()},
        {"Confidence", [] { return new Confidence; }, ByteBuilder().I32(3).U16(7).U16(65535).I32(0).I32(40).Get()},
        {"Retirement", [] { return new Retirement; }, retirement.Get()},
        {"StartingInjury", [] { return new StartingInjury; }, injury.Get()},
        {"ManagerHOFRecord", [] { return new ManagerHOFRecord; }, hof.Get()},
        {"MonthlyInstallments", [] { return new MonthlyInstallments; },
         ByteBuilder().I32(17).I32(-1).I32(8).I32(-5).I32(6).I32(5).I32(46).Get()},
    };
}

} // namespace

TEST(PersonLinkRecords, BodiesReadAndWriteBackUnchanged)
{
    for (const BodyCase& c : BodyCases()) {
        std::unique_ptr<Streamable> record(c.make());
        ASSERT_TRUE(ReadsExactly(c.body, [&](BufferedDataInputStream& in) { return record->Read(in); })) << c.name;
        // Nothing has been linked, so references such as person 3 must be written from the numbers
        // that were read and not from pointers, which are still unset.
        EXPECT_EQ(Written(*record), c.body) << c.name;
        EXPECT_TRUE(EveryTruncationFails(c.body, [&](BufferedDataInputStream& in) {
            std::unique_ptr<Streamable> fresh(c.make());
            return fresh->Read(in);
        })) << c.name;
    }
}

TEST(PersonLinkRecords, CreateNewDefaults)
{
    Loan loan;
    // The defaults come from CreateNew and not from the constructor alone, so the call has to come
    // before the getters.
    ASSERT_TRUE(loan.CreateNew());
    EXPECT_EQ(loan.GetStartDate(), ShortDate(181, 2007));
    // Same day one year on: a new loan runs from day 181 of 2007 to day 181 of 2008.
    EXPECT_EQ(loan.GetEndDate(), ShortDate(181, 2008));
    EXPECT_EQ(loan.GetSquadNumber(), -1);
    EXPECT_EQ(loan.GetFutureCash(), -1);
    EXPECT_EQ(loan.GetWagesPercentage(), 50);
    EXPECT_FALSE(loan.CanBeRecalled());
    // The record belongs to no table yet, hence -1.
    EXPECT_EQ(loan.GetTableIndex(), -1);

    FutureTransfer transfer;
    ASSERT_TRUE(transfer.CreateNew());
    EXPECT_EQ(transfer.GetTransferDate(), ShortDate(181, 2008));
    EXPECT_EQ(transfer.GetFee(), -1);
    EXPECT_EQ(transfer.GetWage(), -1);
    EXPECT_TRUE(transfer.GetContractEndDate().IsNull());

    StartingInjury injury;
    ASSERT_TRUE(injury.CreateNew());
    EXPECT_EQ(injury.GetStartDate(), ShortDate(181, 2007));
    // Thirty days after the start, 211 - 181.
    EXPECT_EQ(injury.GetEndDate(), ShortDate(211, 2007));

    Retirement retirement;
    ASSERT_TRUE(retirement.CreateNew());
    EXPECT_TRUE(retirement.IsPlaying());
    EXPECT_TRUE(retirement.GetDate().IsNull());
}

TEST(Loan, RecallIsBitTwoAndTheOtherBitsAreCarried)
{
    ByteBuilder body;
    // 0x81 has bits 0 and 7 set and bit 2 clear. Setting recall gives 0x81 + 0x04 = 0x85, and
    // clearing it must return to 0x81 and not to 0.
    body.I32(-1).I32(-1).I16(0).U16(1900).I16(0).U16(1900).U8(0x81).I8(3).I32(0).I8(0).I32(0).I32(1);
    Loan loan;
    MemoryDataInput in(body.Get(), kTestDataVersion);
    ASSERT_TRUE(loan.Read(in.Stream()));
    EXPECT_FALSE(loan.CanBeRecalled());
    loan.SetCanBeRecalled(true);
    EXPECT_EQ(loan.GetFlags(), 0x85);
    loan.SetCanBeRecalled(false);
    EXPECT_EQ(loan.GetFlags(), 0x81);
}

TEST(Retirement, OldFilesHaveNoPlayingByte)
{
    ByteBuilder body;
    body.I32(17).I16(100).U16(2009).I32(2).I32(43);
    Retirement retirement;
    // Reads as data version 1106. ReadsExactly would fail if the reader expected the playing byte,
    // since the body does not have it.
    ASSERT_TRUE(ReadsExactly(body.Get(), [&](BufferedDataInputStream& in) { return retirement.Read(in); }, 1106));
    EXPECT_TRUE(retirement.IsPlaying());
    // Writing uses the current layout: the 16 bytes read become 17 with the playing byte. The
    // missing byte has been taken as playing.
    EXPECT_EQ(Written(retirement).size(), body.Size() + 1);
}

namespace {

// People at indices 0 (actual, ID 17) and 1 (retired, ID 18) and one
// injury, linked through the Database's resolvers.
struct World
{
    World()
    {
        actual = new ActualPerson(2);
        actual->SetTableIndex(0);
        // Unique IDs are set next to table indices because the records differ in what they store:
        // confidences and injuries name a person by index, retirements and installments by unique
        // ID.
        actual->SetUniqueID(17);
        database.GetPersonTable()->AddRecord(actual);
        retired = new RetiredPerson;
        retired->SetTableIndex(1);
        retired->SetUniqueID(18);
        database.GetPersonTable()->AddRecord(retired);
        injury = new Injury;
        injury->SetTableIndex(0);
        database.GetInjuryTable()->AddRecord(injury);
    }

    // Reads a table and then resolves it. The order matters, since resolving turns the loaded
    // numbers into pointers. A failed ASSERT leaves just this function, so the calling test runs
    // on.
    template <class Table> void Load(Table& table, const std::vector<uint8_t>& bytes)
    {
        MemoryDataInput in(bytes, kTestDataVersion);
        ASSERT_TRUE(table.Load(in.Stream(), nullptr));
        table.ResolvePointers(database, nullptr);
    }

    // A database of its own, separate from the one Database::Get() returns, so tests built on
    // World share no records.
    Database database;
    ActualPerson* actual = nullptr;
    RetiredPerson* retired = nullptr;
    Injury* injury = nullptr;
};

// Builds a confidence table with its count first and one record per person index. Unique IDs run
// from 100, so {0, 1, 0, 5} gives 100 to 103.
std::vector<uint8_t> ConfidenceTableBytes(std::initializer_list<int32_t> people)
{
    ByteBuilder bytes;
    bytes.I32(static_cast<int32_t>(people.size()));
    int32_t id = 100;
    for (int32_t person : people)
        bytes.U8(0).I32(person).U16(1).U16(2).I32(-1).I32(id++);
    return bytes.Get();
}

} // namespace

TEST(PersonLinkRecords, LinkUpAttachesToActualPersonsOnly)
{
    World world;
    ConfidenceTable& table = *world.database.GetConfidenceTable();
    // Person 5 does not exist and person 0 appears twice. All four records stay in the table
    // whether or not they find a person.
    world.Load(table, ConfidenceTableBytes({0, 1, 0, 5}));
    ASSERT_EQ(table.GetCount(), 4u);
    // The later of two records for one person is the one it links.
    EXPECT_EQ(world.actual->GetConfidence(), table.GetAt(2));
    EXPECT_EQ(table.GetAt(1)->GetPerson(), world.retired);
    EXPECT_EQ(table.GetAt(3)->GetPerson(), nullptr);
}

TEST(PersonLinkRecords, RetirementsLinkByUniqueIdAndByKind)
{
    World world;
    ByteBuilder bytes;
    bytes.I32(3);
    // The two records for ID 17 differ in the playing byte, 1 and then 0, and that byte decides
    // which of the person's two retirement slots they fill.
    bytes.U8(0).I32(17).I16(1).U16(2010).U8(1).I32(-1).I32(200);
    bytes.U8(0).I32(17).I16(2).U16(2012).U8(0).I32(-1).I32(201);
    bytes.U8(0).I32(0).I16(3).U16(2014).U8(1).I32(-1).I32(202); // ID 0 names no one
    RetirementTable& table = *world.database.GetRetirementTable();
    world.Load(table, bytes.Get());
    EXPECT_EQ(world.actual->GetPlayingRetirement(), table.GetAt(0));
    EXPECT_EQ(world.actual->GetNonPlayingRetirement(), table.GetAt(1));
    // There is a person at table index 0, so a null here also proves that the number is not looked
    // up as an index.
    EXPECT_EQ(table.GetAt(2)->GetPerson(), nullptr);
}

TEST(PersonLinkRecords, StartingInjuriesAppearInTableOrder)
{
    World world;
    ByteBuilder bytes;
    bytes.I32(2);
    // Both records name person 0 and injury 0 and differ in their unique ID alone, which is how
    // the order is recognised.
    for (int32_t id : {300, 301})
        bytes.U8(0).I32(0).I32(0).I16(181).U16(2007).I16(211).U16(2007).U8(0).U8(0).I8(1).I32(-1).I32(id);
    StartingInjuryTable& table = *world.database.GetStartingInjuryTable();
    world.Load(table, bytes.Get());
    ASSERT_EQ(world.actual->GetStartingInjuryCount(), 2);
    EXPECT_EQ(world.actual->GetStartingInjuryAt(0)->GetUniqueID(), 300);
    EXPECT_EQ(world.actual->GetStartingInjuryAt(1)->GetInjury(), world.injury);
}

TEST(PersonLinkRecords, TablesSweepTheRecordsOfADeletedPerson)
{
    World world;
    ConfidenceTable& table = *world.database.GetConfidenceTable();
    world.Load(table, ConfidenceTableBytes({1, 0, 1}));
    // The retired person's records stand on both sides of the one that stays, so the sweep must
    // cope with the list shrinking while it runs: 3 records become 1.
    table.RemovePerson(world.retired);
    ASSERT_EQ(table.GetCount(), 1u);
    EXPECT_EQ(table.GetAt(0)->GetPerson(), world.actual);
    // A null person matches nothing and leaves the table as it is.
    table.RemovePerson(nullptr);
    EXPECT_EQ(table.GetCount(), 1u);
}

TEST(ManagerHOFTable, RemovePersonKeepsTheRecordWithoutTheLink)
{
    World world;
    ByteBuilder bytes;
    bytes.I32(2);
    for (int32_t person : {1, 0})
        bytes.U8(0).U8(0).I32(person).Str(u"Old").Str(u"").Str(u"").I16(0).U16(1900).I32(-1).Str(u"").I32(-1)
            .I32(-1).I32(-1).U8(0).U8(0).I32(-1).I32(person);
    // Unlike the tables that drop a deleted person's records, this one keeps the entry and just
    // clears its pointer, so the names stored in it stay readable.
    ManagerHOFTable& table = *world.database.GetManagerHOFTable();
    world.Load(table, bytes.Get());
    table.RemovePerson(world.retired);
    ASSERT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(table.GetAt(0)->GetPerson(), nullptr);
    EXPECT_EQ(table.GetAt(0)->GetFirstName(), "Old"); // a retired person's names are not copied
    EXPECT_EQ(table.GetAt(1)->GetPerson(), world.actual);
}

TEST(StartingInjuryTable, RemoveInjuryTakesItOutOfThePerson)
{
    // A person deletes its starting injuries through the Database's table.
    Database& database = *Database::Get();
    // The shared database may hold records from an earlier test, and the counts below need it
    // empty.
    database.Clear();
    auto* actual = new ActualPerson(2);
    database.GetPersonTable()->AddRecord(actual);
    auto* retired = new RetiredPerson;
    database.GetPersonTable()->AddRecord(retired);
    Injury* injuries[2] = {new Injury, new Injury};
    for (Injury* injury : injuries)
        database.GetInjuryTable()->AddRecord(injury);
    StartingInjuryTable& table = *database.GetStartingInjuryTable();
    struct Row
    {
        Person* person;
        Injury* injury;
    };
    for (const Row& row : {Row{actual, injuries[0]}, Row{retired, injuries[0]}, Row{actual, injuries[1]}}) {
        auto* record = new StartingInjury;
        ASSERT_TRUE(record->CreateNew());
        record->SetPerson(row.person);
        record->SetInjury(row.injury);
        table.AddRecord(record);
        // The records are made by hand and not loaded, so no link step fills the person's list.
        // Attaching has to be done here, and just for the actual person.
        if (row.person == actual)
            actual->AttachStartingInjury(record);
    }
    // Null must not be taken as a wildcard; all three records remain.
    table.RemoveInjury(nullptr);
    EXPECT_EQ(table.GetCount(), 3u);
    // Two of the three records name this injury, one of them for the retired person, who got no
    // attachment. Both must go, and the actual person's list must shrink along with the table.
    table.RemoveInjury(injuries[0]);
    ASSERT_EQ(table.GetCount(), 1u);
    ASSERT_EQ(actual->GetStartingInjuryCount(), 1);
    EXPECT_EQ(actual->GetStartingInjuryAt(0), table.GetAt(0));
    EXPECT_EQ(table.GetAt(0)->GetInjury(), injuries[1]);
    database.Clear();
}

TEST(MonthlyInstallmentsTable, RecordsJoinBothClubsAndLeaveThemWhenRemoved)
{
    World world;
    Club* clubs[2] = {new Club, new Club};
    for (int i = 0; i < 2; ++i) {
        clubs[i]->SetTableIndex(i);
        // The unique IDs 50 and 51 are far from the table indices 0 and 1, so a lookup by the
        // wrong number would find no club.
        clubs[i]->SetUniqueID(50 + i);
        world.database.GetClubTable()->AddRecord(clubs[i]);
    }
    // Person and clubs by unique ID; the second record names one club twice.
    ByteBuilder bytes;
    bytes.I32(3);
    bytes.U8(0).I32(17).I32(50).I32(51).I32(1).I32(2).I32(-1).I32(400);
    bytes.U8(0).I32(18).I32(51).I32(51).I32(3).I32(4).I32(-1).I32(401);
    // Club 99 does not exist and -1 names none, so this record loads with no club and joins no
    // list.
    bytes.U8(0).I32(17).I32(99).I32(-1).I32(5).I32(6).I32(-1).I32(402);
    MonthlyInstallmentsTable& table = *world.database.GetMonthlyInstallmentsTable();
    world.Load(table, bytes.Get());
    EXPECT_EQ(clubs[0]->GetMonthlyInstallmentsCount(), 1u);
    // Record 400 counts once and record 401 twice, because it names club 51 in both places: 1 + 2
    // = 3.
    EXPECT_EQ(clubs[1]->GetMonthlyInstallmentsCount(), 3u);
    EXPECT_EQ(table.GetAt(1)->GetPerson(), world.retired);
    EXPECT_EQ(table.GetAt(2)->GetFirstClub(), nullptr);

    // Deletes record 400, so the other club must let go of it too and falls from 3 to 2.
    table.RemoveClub(clubs[0]);
    ASSERT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(clubs[0]->GetMonthlyInstallmentsCount(), 0u);
    EXPECT_EQ(clubs[1]->GetMonthlyInstallmentsCount(), 2u) << "gone from the other club too";

    // Deletes record 401. Both of its entries in the second club have to go, otherwise one would
    // be left pointing at a deleted record.
    table.RemovePerson(world.retired);
    ASSERT_EQ(table.GetCount(), 1u);
    EXPECT_EQ(table.GetAt(0)->GetUniqueID(), 402);
    EXPECT_EQ(clubs[1]->GetMonthlyInstallmentsCount(), 0u);
}
