/*
 * Pins down which tables a Database has, in what order each file holds them and which traits they
 * carry. The expected rows are written out by hand, and ExpectRows compares them position by
 * position with the lists the Database returns. Further tests hold the file layout to the same
 * order and traits, check that the two files together cover the record tables exactly once, and
 * try the factories of tables that hold several classes.
 */
#include "database/Database.h"
#include "database/DatabaseFileLayout.h"
#include "filters/DefaultFilter.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "world/AwardTable.h"
#include "world/ClubRecordTable.h"
#include "world/LocalRegionTable.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// One expected table. The type does not identify a table by itself, since 0 is shared by many
// rows, so the class name is compared too. The five flags match the fields of TableTraits.
struct CatalogueRow
{
    const char* table;
    int32_t type;
    bool languageEntries;
    bool adds;
    bool removes;
    bool renumbered;
    bool resolved;
    // The kind of the table's default filter, which need not equal its type: TeamTable has type 5
    // but filter kind 4.
    int32_t filterKind;
};

// Short names keep the columns of the rows below aligned.
constexpr bool Y = true;
constexpr bool N = false;

// The tables of server_db.dat in file order, then those of people_db.dat.
const CatalogueRow kServerDb[] = {
    {"AwardTable", 16, Y, Y, Y, Y, Y, 16},
    {"CityTable", 9, Y, Y, Y, Y, Y, 9},
    {"ClubTable", 4, Y, Y, Y, Y, Y, 4},
    {"CompetitionTable", 10, Y, N, N, N, Y, 10},
    {"ContinentTable", 8, Y, N, N, N, N, 0},
    {"CurrencyTable", 0, N, N, N, Y, N, 0},
    {"InjuryTable", 13, Y, Y, Y, Y, N, 13},
    {"MediaSourceTable", 14, Y, Y, Y, Y, Y, 14},
    {"LanguageTable", 15, N, N, N, N, Y, 15},
    {"NationTable", 6, Y, N, N, N, Y, 6},
    {"PersonNameTable", 0, N, Y, Y, Y, Y, 0},
    {"PersonNameTable", 0, N, Y, Y, Y, Y, 0},
    {"PersonNameTable", 0, N, Y, Y, Y, Y, 0},
    {"RegionTable", 18, Y, N, N, N, N, 0},
    {"LocalRegionTable", 19, Y, N, N, N, Y, 0},
    {"StadiumTable", 11, Y, Y, Y, Y, Y, 11},
    {"StadiumChangeTable", 0, N, Y, Y, Y, Y, 0},
    {"StageNameTable", 17, Y, N, N, N, N, 0},
    {"TeamTable", 5, N, Y, Y, Y, Y, 4},
    {"WeatherTable", 12, N, Y, Y, Y, N, 0},
    {"PlayerTypeTable", 0, Y, N, N, N, N, 0},
    {"AwardHistoryTable", 0, N, Y, Y, Y, Y, 0},
    {"CompetitionHistoryTable", 0, N, Y, Y, Y, Y, 0},
    {"LoanTable", 0, N, Y, Y, Y, Y, 0},
    {"StartingInjuryTable", 0, N, Y, Y, Y, Y, 0},
    {"ConfidenceTable", 0, N, Y, Y, Y, Y, 0},
    {"FutureTransferTable", 0, N, Y, Y, Y, Y, 0},
    {"ClubDebtTable", 0, N, Y, Y, Y, Y, 0},
    {"ManagerHOFTable", 0, N, N, N, Y, Y, 0},
    {"ClubHistoryTable", 0, N, Y, Y, Y, Y, 0},
    {"BanTable", 0, N, Y, Y, Y, Y, 0},
    {"AveragePointsTable", 0, N, N, Y, Y, Y, 0},
    {"InternationalFriendlyTable", 0, N, Y, Y, Y, Y, 0},
    {"RetirementTable", 0, N, Y, Y, Y, Y, 0},
    {"MonthlyInstallmentsTable", 0, N, N, Y, Y, Y, 0},
    {"ClubRecordTable", 0, N, Y, Y, Y, Y, 0},
};

// All four tables are renumbered before a save, but only PersonTable is resolved after a load.
const CatalogueRow kPeopleDb[] = {
    {"PersonTable", 3, N, Y, Y, Y, Y, 3},
    {"PersonDataTable", 0, N, Y, Y, Y, N, 0},
    {"PlayingDataTable", 0, N, Y, Y, Y, N, 0},
    {"NonPlayingDataTable", 0, N, Y, Y, Y, N, 0},
};

// Returns void so that ASSERT can be used. The sizes are compared first because one index runs
// through both lists, and null is ruled out before the table is dereferenced. The tables must come
// from a fresh Database, as each is also expected to be empty.
void ExpectRows(const std::vector<BaseDatabaseTable*>& tables, const CatalogueRow* rows, size_t count)
{
    ASSERT_EQ(tables.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const CatalogueRow& row = rows[i];
        const BaseDatabaseTable* table = tables[i];
        ASSERT_NE(table, nullptr) << row.table;
        // Type names are mangled as <length><name>.
        EXPECT_EQ(std::string(typeid(*table).name()), std::to_string(strlen(row.table)) + row.table) << i;
        const TableTraits& traits = table->GetTraits();
        EXPECT_EQ(table->GetTableType(), row.type) << row.table;
        EXPECT_EQ(traits.languageEntries, row.languageEntries) << row.table;
        EXPECT_EQ(traits.editorAdds, row.adds) << row.table;
        EXPECT_EQ(traits.editorRemoves, row.removes) << row.table;
        EXPECT_EQ(traits.renumberBeforeSave, row.renumbered) << row.table;
        EXPECT_EQ(traits.resolveAfterLoad, row.resolved) << row.table;
        EXPECT_EQ(vex::DefaultFilterOf(*table).GetKind(), row.filterKind) << row.table;
        EXPECT_EQ(table->GetCount(), 0u) << row.table;
    }
}

} // namespace

TEST(TableCatalogue, ServerDbTablesInFileOrder)
{
    Database database;
    ExpectRows(database.GetServerDbTables(), kServerDb, std::size(kServerDb));
    const std::vector<BaseDatabaseTable*> tables = database.GetServerDbTables();
    // Rows 10 to 12 are identical, so ExpectRows cannot tell the first, second and common name
    // tables apart; comparing pointers with the getters fixes their order. The other indexes
    // spot-check positions up to the last one, 35.
    EXPECT_EQ(tables[0], database.GetAwardTable());
    EXPECT_EQ(tables[10], database.GetFirstNameTable());
    EXPECT_EQ(tables[11], database.GetSecondNameTable());
    EXPECT_EQ(tables[12], database.GetCommonNameTable());
    EXPECT_EQ(tables[14], database.GetLocalRegionTable());
    EXPECT_EQ(tables[18], database.GetTeamTable());
    EXPECT_EQ(tables[35], database.GetClubRecordTable());
}

TEST(TableCatalogue, PeopleDbTablesInFileOrder)
{
    Database database;
    ExpectRows(database.GetPeopleDbTables(), kPeopleDb, std::size(kPeopleDb));
    EXPECT_EQ(database.GetPeopleDbTables()[0], database.GetPersonTable());
}

// The resolving and sorting passes take the tables whose traits ask for
// them; every such table has its progress text, and no other has one.
TEST(TableCatalogue, LayoutRowsFollowTheFilesAndTheTraits)
{
    Database database;
    // Pairs the tables a Database reports for one file with the static layout rows for it, so the
    // same loop can check both files.
    struct File
    {
        std::vector<BaseDatabaseTable*> tables;
        const DatabaseFileLayout::TableRow* rows;
        size_t count;
    };
    const File files[] = {
        {database.GetServerDbTables(), DatabaseFileLayout::kServerTables, DatabaseFileLayout::kServerTableCount},
        {database.GetPeopleDbTables(), DatabaseFileLayout::kPeopleTables, DatabaseFileLayout::kPeopleTableCount},
    };
    for (const File& file : files) {
        ASSERT_EQ(file.tables.size(), file.count);
        for (size_t i = 0; i < file.count; ++i) {
            const DatabaseFileLayout::TableRow& row = file.rows[i];
            // The row's accessor must give the very table at this position. A mismatch stops the
            // test, because the row's texts would otherwise be compared with another table's
            // traits.
            ASSERT_EQ(row.table(database), file.tables[i]) << i;
            const TableTraits& traits = file.tables[i]->GetTraits();
            // Comparing two booleans checks both directions: a missing text on a table that needs
            // one fails, and so does a text on a table that does not.
            EXPECT_EQ(row.resolveMessage != nullptr, traits.resolveAfterLoad) << row.loadMessage;
            EXPECT_EQ(row.sortMessage != nullptr, traits.renumberBeforeSave) << row.loadMessage;
        }
    }
}

TEST(TableCatalogue, EveryRecordTableIsInOneFile)
{
    Database database;
    const std::vector<BaseDatabaseTable*> all = database.GetRecordTables();
    // With the rows above this is 36 + 4 = 40.
    EXPECT_EQ(all.size(), std::size(kServerDb) + std::size(kPeopleDb));
    std::vector<BaseDatabaseTable*> files = database.GetServerDbTables();
    for (BaseDatabaseTable* table : database.GetPeopleDbTables())
        files.push_back(table);
    // GetRecordTables may use another order than the files, so both lists are sorted by address
    // before they are compared.
    std::sort(files.begin(), files.end());
    std::vector<BaseDatabaseTable*> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(files, sorted);
    // Equal lists could still share a duplicate. After sorting, duplicates are neighbours, so
    // finding no equal pair proves that each table appears once.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(TableCatalogue, FactoriesOfTablesHoldingSeveralClasses)
{
    PersonTable people;
    // The range goes one step beyond the valid kinds 1 to 5 at each end, so 0 and 6 must give
    // null. The unique_ptr frees whatever the factory returns.
    for (int kind = 0; kind <= 6; ++kind) {
        std::unique_ptr<Person> person(people.CreateRecord(static_cast<uint8_t>(kind)));
        if (kind >= 1 && kind <= 5) {
            ASSERT_NE(person, nullptr) << kind;
            EXPECT_EQ(person->GetStreamKind(), kind);
            // The record type is 3 for all five kinds, so the stream kind is what tells the
            // classes apart.
            EXPECT_EQ(person->GetRecordType(), 3);
        } else {
            EXPECT_EQ(person, nullptr) << kind;
        }
    }
    TeamTable teams;
    // Here 9 and 12 are the invalid neighbours. Unlike people, the two valid kinds differ in
    // record type: 10 gives 5 and 11 gives 7.
    for (int kind = 9; kind <= 12; ++kind) {
        std::unique_ptr<Team> team(teams.CreateRecord(static_cast<uint8_t>(kind)));
        if (kind == 10 || kind == 11) {
            ASSERT_NE(team, nullptr) << kind;
            EXPECT_EQ(team->GetStreamKind(), kind);
            EXPECT_EQ(team->GetRecordType(), kind == 10 ? 5 : 7);
        } else {
            EXPECT_EQ(team, nullptr) << kind;
        }
    }
}
