/*
 * Checks the single search record, which offers one search per section and ties those searches to
 * a database. A table of expected rows drives the tests over all sections: codes, titles, the
 * table searched and the shape of the default filter. The remaining tests follow what setting,
 * changing and destroying a database does to section searches and to independent ones. Because the
 * record is shared by the whole process, tests that give it a database must take it back before
 * that database goes.
 */
#include "PropertyRecord.h"
#include "core/DBSectionArray.h"
#include "database/Database.h"
#include "filters/SearchRecord.h"
#include "filters/SectionSearchData.h"
#include "people/PersonTable.h"
#include "people/StageNameTable.h"
#include "world/AwardTable.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/LanguageTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"
#include "world/WeatherTable.h"

#include <gtest/gtest.h>

namespace {

// One expected section. The title, code and item image are compared with the section list, and the
// other members with the search that the section opens.
struct SectionRow
{
    const char* title;
    uint32_t code;
    uint32_t item;
    // A function rather than a table pointer, since tables belong to a database instance and the
    // fixture creates a new one for each test. Lambdas without captures convert to this type.
    BaseDatabaseTable* (*table)(const Database&);
    int32_t filterKind;
    unsigned int ruleCount;
};

// Row order matters: the section list is compared with these rows index by index. Sections whose
// default filter has no rules are listed with kind 0 and count 0.
const SectionRow kSections[] = {
    {"People", vex::FourCC("srcp"), vex::FourCC("srip"), [](const Database& d) -> BaseDatabaseTable* { return d.GetPersonTable(); }, 3, 144},
    {"Clubs", vex::FourCC("srcc"), vex::FourCC("sric"), [](const Database& d) -> BaseDatabaseTable* { return d.GetClubTable(); }, 4, 24},
    {"Nations", vex::FourCC("srcn"), vex::FourCC("srin"), [](const Database& d) -> BaseDatabaseTable* { return d.GetNationTable(); }, 6, 25},
    {"Continents", vex::FourCC("srco"), vex::FourCC("srio"), [](const Database& d) -> BaseDatabaseTable* { return d.GetContinentTable(); }, 0, 0},
    {"Cities", vex::FourCC("srcy"), vex::FourCC("sriy"), [](const Database& d) -> BaseDatabaseTable* { return d.GetCityTable(); }, 9, 5},
    {"Competitions", vex::FourCC("srcm"), vex::FourCC("srim"), [](const Database& d) -> BaseDatabaseTable* { return d.GetCompetitionTable(); }, 10, 3},
    {"Stadiums", vex::FourCC("srcs"), vex::FourCC("sris"), [](const Database& d) -> BaseDatabaseTable* { return d.GetStadiumTable(); }, 11, 17},
    {"Weather", vex::FourCC("srcw"), vex::FourCC("sriw"), [](const Database& d) -> BaseDatabaseTable* { return d.GetWeatherTable(); }, 0, 0},
    {"Injuries", vex::FourCC("srci"), vex::FourCC("srii"), [](const Database& d) -> BaseDatabaseTable* { return d.GetInjuryTable(); }, 13, 17},
    {"Media Sources", vex::FourCC("srcd"), vex::FourCC("srid"), [](const Database& d) -> BaseDatabaseTable* { return d.GetMediaSourceTable(); }, 14, 8},
    {"Languages", vex::FourCC("srcl"), vex::FourCC("sril"), [](const Database& d) -> BaseDatabaseTable* { return d.GetLanguageTable(); }, 15, 3},
    {"Awards", vex::FourCC("srca"), vex::FourCC("sria"), [](const Database& d) -> BaseDatabaseTable* { return d.GetAwardTable(); }, 16, 7},
    {"Stage Names", vex::FourCC("srct"), vex::FourCC("srit"), [](const Database& d) -> BaseDatabaseTable* { return d.GetStageNameTable(); }, 0, 0},
};

// Gives the search record a database for one test and takes it back, so
// that no test leaves it pointing at a database that is gone.
class SearchRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { SearchRecord::Get().SetDatabase(&m_database); }
    // The test framework runs this before it destroys the fixture, so m_database still exists
    // while the record lets go of it.
    void TearDown() override { SearchRecord::Get().SetDatabase(nullptr); }

    Database m_database;
};

} // namespace

TEST(SearchRecord, IsOneRecordOfTypeOneThatStaysBookmarked)
{
    SearchRecord& record = SearchRecord::Get();
    EXPECT_EQ(&record, &SearchRecord::Get());
    EXPECT_EQ(record.GetRecordType(), 1);
    EXPECT_FALSE(record.CanRemoveBookmark());
    EXPECT_EQ(record.GetDeleteRule(), 0);
    EXPECT_TRUE(record.IsSearchable());
    wxString name;
    EXPECT_TRUE(record.GetName(name));
    EXPECT_EQ(name, "Search");
    EXPECT_EQ(record.GetDefaultSection(), vex::FourCC("srcp"));
    EXPECT_EQ(record.GetImageCode(), vex::FourCC("srdi"));

    DBSectionArray sections(&record);
    EXPECT_TRUE(record.GetSections(sections));
    // Stops the test on a wrong count, because the loop below uses the index of a section to read
    // kSections.
    ASSERT_EQ(sections.GetCount(), std::size(kSections));
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        EXPECT_EQ(sections.GetAt(i)->GetTitle(), kSections[i].title) << i;
        EXPECT_EQ(sections.GetAt(i)->GetCode(), kSections[i].code) << i;
        EXPECT_EQ(sections.GetAt(i)->GetImageCode(), kSections[i].item) << i;
    }
}

TEST(SearchRecord, WithoutDatabaseSectionSearchesHaveNoTable)
{
    SearchRecord& record = SearchRecord::Get();
    // Set explicitly because the record outlives each test, so the outcome must not depend on
    // which test ran before.
    record.SetDatabase(nullptr);
    SectionSearchData& search = record.GetSectionSearch(vex::FourCC("srcp"));
    EXPECT_EQ(search.GetTable(), nullptr);
    EXPECT_EQ(search.GetSearchFilter().GetRuleCount(), 0u);
    record.SetDatabase(nullptr);
}

TEST_F(SearchRecordTest, EachSectionSearchesItsTableFromItsDefaultFilter)
{
    SearchRecord& record = SearchRecord::Get();
    EXPECT_EQ(record.GetDatabase(), &m_database);
    for (const SectionRow& row : kSections) {
        EXPECT_EQ(record.GetSectionTable(row.code), row.table(m_database)) << row.title;
        // The search arrives already set up from its section: table, filter kind and default rules
        // are there without further calls, and the fixed filter starts empty.
        SectionSearchData& search = record.GetSearch(row.code);
        EXPECT_EQ(search.GetSection(), row.code);
        EXPECT_EQ(search.GetTable(), row.table(m_database)) << row.title;
        EXPECT_EQ(search.GetSearchFilter().GetKind(), row.filterKind) << row.title;
        EXPECT_EQ(search.GetSearchFilter().GetRuleCount(), row.ruleCount) << row.title;
        EXPECT_EQ(search.GetFixedFilter().GetRuleCount(), 0u);
    }
    // A code that names no section gives a null table. GetSearch returns a reference, so it still
    // hands back a search object, one without a table.
    EXPECT_EQ(record.GetSectionTable(vex::FourCC("name")), nullptr);
    EXPECT_EQ(record.GetSearch(vex::FourCC("name")).GetTable(), nullptr);
}

TEST_F(SearchRecordTest, SectionSearchIsKeptUntilTheDatabaseChanges)
{
    SearchRecord& record = SearchRecord::Get();
    const uint32_t clubs = vex::FourCC("srcc");
    PropertyRecord found("found");
    // The address is kept to show that asking again returns the same object, so results added to a
    // section search remain between calls.
    SectionSearchData* first = &record.GetSectionSearch(clubs);
    first->AddResult(&found);
    EXPECT_EQ(&record.GetSectionSearch(clubs), first);

    // Setting the same database again still counts as a change, and the added result is gone
    // afterwards. The search is fetched anew because pointers taken before this call should not be
    // relied on.
    record.SetDatabase(&m_database);
    SectionSearchData& fresh = record.GetSectionSearch(clubs);
    EXPECT_EQ(fresh.GetResults().GetCount(), 0u);
    EXPECT_EQ(fresh.GetTable(), m_database.GetClubTable());
}

TEST_F(SearchRecordTest, SetSectionSearchCopiesButKeepsTheSection)
{
    SearchRecord& record = SearchRecord::Get();
    const uint32_t people = vex::FourCC("srcp");
    const uint32_t cities = vex::FourCC("srcy");
    // Copied from the city search, so the copy brings the city table and the city section code
    // with it. The section code is the one thing the people section must not take over.
    SectionSearchData copy(record.GetSectionSearch(cities));
    copy.SetSearchText("Oslo");
    copy.SetSortKey(vex::FourCC("alti"));
    record.SetSectionSearch(people, copy);
    SectionSearchData& target = record.GetSectionSearch(people);
    EXPECT_EQ(target.GetSection(), people);
    // The table does come from the copy, so the people section now searches cities. A section code
    // therefore does not guarantee which table its search runs over.
    EXPECT_EQ(target.GetTable(), m_database.GetCityTable());
    EXPECT_EQ(target.GetSearchText(), "Oslo");
    EXPECT_EQ(target.GetSortKey(), vex::FourCC("alti"));
}

TEST_F(SearchRecordTest, ChangingTheDatabaseEmptiesEveryLiveSearch)
{
    PropertyRecord found("found");
    // A free-standing search that the search record did not create, so it can be emptied only by a
    // call that reaches every live search.
    SearchData picker;
    picker.SetTable(m_database.GetClubTable());
    picker.AddResult(&found);
    picker.SetSelectedRecord(&found);
    SearchRecord::Get().SetDatabase(nullptr);
    EXPECT_EQ(picker.GetResults().GetCount(), 0u);
    EXPECT_EQ(picker.GetSelectedRecord(), nullptr);
    // The table pointer stays, since m_database still exists and only the search record has let go
    // of it. Destroying the database is the case that must clear the pointer.
    EXPECT_EQ(picker.GetTable(), m_database.GetClubTable());
}

TEST_F(SearchRecordTest, DestroyingTheDatabaseLeavesNoSearchOverItsTables)
{
    SearchRecord& record = SearchRecord::Get();
    const uint32_t people = vex::FourCC("srcp");
    PropertyRecord found("found");
    // The search section over the one Database, and a window's copy of its
    // search with a result and a selection.
    record.SetDatabase(Database::Get());
    // Copying gives an independent search over the same person table. It has to be cut loose on
    // its own when that table goes, not merely through the section it came from.
    SearchData kept(record.GetSectionSearch(people));
    kept.AddResult(&found);
    kept.SetSelectedRecord(&found);
    ASSERT_EQ(kept.GetTable(), Database::Get()->GetPersonTable());
    // Searches a table of the fixture's database, which is a separate instance from the one
    // destroyed below, and so serves as the counterexample.
    SearchData other;
    other.SetTable(m_database.GetClubTable());

    // Must detach in two places: the search record drops its database, and searches over the
    // destroyed tables lose table, results and selection. Otherwise they would point at freed
    // records.
    Database::Destroy();
    EXPECT_EQ(record.GetDatabase(), nullptr);
    EXPECT_EQ(record.GetSectionSearch(people).GetTable(), nullptr);
    EXPECT_EQ(kept.GetTable(), nullptr);
    EXPECT_EQ(kept.GetResults().GetCount(), 0u);
    EXPECT_EQ(kept.GetSelectedRecord(), nullptr);
    // A search over another Database's table keeps it.
    EXPECT_EQ(other.GetTable(), m_database.GetClubTable());

    // The search section over another Database keeps it.
    record.SetDatabase(&m_database);
    // Called for its effect, so that Destroy has an instance to work on while the search record
    // points at a different one.
    Database::Get();
    Database::Destroy();
    EXPECT_EQ(record.GetDatabase(), &m_database);
}
