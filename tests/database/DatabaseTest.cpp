/*
 * Tests the in-memory database: its shared instance, what clearing drops and keeps, how pending
 * references become record pointers, and how new records get an ID and language entries. Most
 * tests build their own database, while the shared instance and the next unique ID outlive a test.
 * Code that changes those two has to put them back, or tests run later in the same process would
 * see the leftovers.
 */
#include "database/Database.h"
#include "database/DatabaseCreate.h"
#include "people/ActualPerson.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "support/TestRecord.h"
#include "world/CityTable.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/NationTable.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

TEST(Database, GetAnswersOneObjectAndGetForChangeMarksIt)
{
    Database* database = Database::Get();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(Database::Get(), database);
    // The instance is shared by the whole process, so it is cleared before its state is checked.
    database->Clear();
    EXPECT_FALSE(database->IsModified());
    EXPECT_EQ(Database::GetForChange(), database);
    EXPECT_TRUE(database->IsModified());
    database->Clear();
    EXPECT_FALSE(database->IsModified());
    EXPECT_FALSE(database->IsLoaded());
    EXPECT_EQ(database->GetSelectedLanguage(), nullptr);
}

TEST(Database, ClearKeepsLoadOptions)
{
    Database database;
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
    database.Clear();
    EXPECT_TRUE(database.IsLoadAllLanguages());
    EXPECT_TRUE(database.IsLoadPlayingHistories());
    EXPECT_TRUE(database.IsLoadNonPlayingHistories());
}

TEST(Database, IndexResolversAnswerNullOutsideTheTable)
{
    Database database;
    // The database is empty, so even index 0 is out of range. The slot must stop being pending in
    // spite of the failure, and hold null.
    for (int32_t number : {-1, -7, 0, 1}) {
        RecordRef<City> slot;
        slot.SetPending(number);
        EXPECT_EQ(database.ResolveCityPointer(slot), nullptr) << number;
        EXPECT_FALSE(slot.IsPending());
        EXPECT_EQ(slot.Get(), nullptr);
    }
    RecordRef<Nation> byId;
    // The same for a lookup by unique ID: 41 belongs to no nation here.
    byId.SetPending(41);
    EXPECT_EQ(database.ResolveNationIDPointer(byId), nullptr);
}

namespace {

City* AddCity(Database& database, int32_t id)
{
    auto* city = new City;
    city->SetUniqueID(id);
    database.GetCityTable()->AddRecord(city);
    return city;
}

} // namespace

TEST(Database, ResolversByIndexAndById)
{
    Database database;
    City* first = AddCity(database, 70);
    City* second = AddCity(database, 80);
    struct Case
    {
        int32_t number;
        bool byId;
        City* expected;
    };
    // The IDs 70 and 80 lie far from the indexes 0 and 1, so a resolver that mixed up the two
    // kinds of number would fail: 0 finds the first city by index but nothing by ID.
    const Case cases[] = {
        {0, false, first}, {1, false, second}, {2, false, nullptr}, {-1, false, nullptr}, {-2, false, nullptr},
        {80, true, second}, {70, true, first}, {0, true, nullptr}, {-1, true, nullptr},
    };
    for (const Case& c : cases) {
        RecordRef<City> slot;
        slot.SetPending(c.number);
        City* got = c.byId ? database.ResolveCityIDPointer(slot) : database.ResolveCityPointer(slot);
        EXPECT_EQ(got, c.expected) << c.number;
        EXPECT_EQ(slot.Get(), c.expected) << c.number;
    }
}

TEST(Database, ClearEmptiesTablesAndKeepsOptionsAndDates)
{
    Database database;
    AddCity(database, 1);
    database.GetPersonTable()->AddRecord(new ActualPerson(2));
    database.GetLanguageIndexArray()->Add(new LanguageIndex);
    // GetHeaderDate returns a reference, so this assignment changes the date inside the database.
    database.GetHeaderDate(2) = ShortDate(100, 2008);
    database.SetLoadPlayingHistories(true);
    Database::GetForChange();

    database.Clear();
    for (BaseDatabaseTable* table : database.GetRecordTables())
        EXPECT_EQ(table->GetCount(), 0u);
    EXPECT_EQ(database.GetLanguageIndexArray()->GetCount(), 0u);
    EXPECT_EQ(database.GetHeaderDate(2).GetDay(), 100);
    EXPECT_EQ(database.GetHeaderDate(2).GetYear(), 2008);
    EXPECT_TRUE(database.IsLoadPlayingHistories());
    EXPECT_EQ(database.GetNationCount(), 0u);
    EXPECT_EQ(database.GetNationAt(0), nullptr);
}

TEST(Database, CreateAndAddRecordGivesEveryKnownLanguageAnEntry)
{
    Database database;
    Language english;
    Language danish;
    // The cast is needed because the elements of a braced list in a for loop must share one type,
    // and a bare nullptr has its own. The middle entry has no language and must be skipped when a
    // record gets its entries.
    for (Language* language : {&english, static_cast<Language*>(nullptr), &danish}) {
        auto* entry = new LanguageIndex;
        entry->SetLanguage(language);
        database.GetLanguageIndexArray()->Add(entry);
    }
    TestRecordTable table;

    database.SetLoadAllLanguages(false);
    // A record with language entries is refused unless all languages are loaded; one without them,
    // as below, is created either way.
    EXPECT_EQ(database.CreateAndAddRecord(table, true), nullptr);
    EXPECT_EQ(table.GetCount(), 0u);

    DatabaseRecord::SetNextUniqueID(500);
    TestRecord* plain = database.CreateAndAddRecord(table, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->m_languages.empty());
    EXPECT_EQ(plain->GetUniqueID(), 500);

    database.SetLoadAllLanguages(true);
    TestRecord* record = database.CreateAndAddRecord(table, true);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_languages, (std::vector<Language*>{&english, &danish}));
    EXPECT_EQ(record->GetUniqueID(), 501);
    // The record sits at position 1 of the table, yet its own table index is still -1 after being
    // added.
    EXPECT_EQ(record->GetTableIndex(), -1);
    EXPECT_EQ(table.GetAt(1), record);
    EXPECT_EQ(table.FindByID(501), record);

    // Once every ID is spent nothing is created.
    DatabaseRecord::SetNextUniqueID(int64_t(INT32_MAX) + 1);
    // The next ID would be 2147483648, one more than an int32_t can hold. The cast to int64_t
    // keeps the sum in the test from overflowing.
    EXPECT_EQ(database.CreateAndAddRecord(table, true), nullptr);
    EXPECT_EQ(table.GetCount(), 2u);
    // The counter is static and shared by all tables, so it is set back for the tests that follow.
    DatabaseRecord::SetNextUniqueID(0);
}
