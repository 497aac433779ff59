/*
 * Builds a database once and checks its records against a table of expected answers per class:
 * type number, delete rule, default section and image. Each record's class name, taken from
 * run-time type information, selects its row in kKinds. The sections a record offers are gathered
 * through nested groups and compared with the section catalogue. Checks run both ways, so a typed
 * record whose class has no row fails, and so does a row whose class never turns up. The tests
 * share the loaded database and read from it without changing it.
 */
#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/EditorRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCatalogue.h"
#include "database/Database.h"
#include "filters/SearchRecord.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace {

using namespace vex;

// What every record of a class answers about itself in the editor.
struct KindRow
{
    // The class name is the key because a type number can be shared: ActualPerson and
    // RetiredPerson have the same type but differ in section and image.
    const char* recordClass;
    int type;
    int deleteRule;
    // kNullCode here means that records of the class must offer no sections.
    uint32_t defaultSection;
    uint32_t image;
};

// A new record class with a type needs a row here, and the built folder must hold at least one
// such record.
const KindRow kKinds[] = {
    {"SearchRecord", RecordType::kSearch, 0, Section::kSearchPeople, RecordImage::kSearch},
    {"EditorRecord", RecordType::kEditor, 0, Section::kEditorAbout, RecordImage::kEditor},
    {"ActualPerson", RecordType::kPerson, 1, Section::kPersonDetails, RecordImage::kPerson},
    {"RetiredPerson", RecordType::kPerson, 1, Section::kRetiredPersonDetails, RecordImage::kRetiredPerson},
    {"Club", RecordType::kClub, 2, Section::kClubDetails, RecordImage::kClub},
    {"Team", RecordType::kTeam, 0, Section::kTeamDetails, kNullCode},
    {"Nation", RecordType::kNation, 0, Section::kNationDetails, RecordImage::kNation},
    {"NationalTeam", RecordType::kNationalTeam, 0, Section::kTeamDetails, kNullCode},
    {"Continent", RecordType::kContinent, 0, Section::kContinentDetails, RecordImage::kPlace},
    {"City", RecordType::kCity, 2, Section::kCityDetails, RecordImage::kPlace},
    {"Competition", RecordType::kCompetition, 0, Section::kCompetitionDetails, RecordImage::kCompetition},
    {"Stadium", RecordType::kStadium, 2, Section::kStadiumDetails, RecordImage::kStadium},
    {"Weather", RecordType::kWeather, 1, Section::kWeatherDetails, RecordImage::kWeather},
    {"Injury", RecordType::kInjury, 2, Section::kInjuryDetails, RecordImage::kInjury},
    {"MediaSource", RecordType::kMediaSource, 2, Section::kMediaSourceDetails, RecordImage::kMediaSource},
    {"Language", RecordType::kLanguage, 0, Section::kLanguageDetails, RecordImage::kLanguage},
    {"Award", RecordType::kAward, 2, Section::kAwardDetails, RecordImage::kAward},
    {"StageName", RecordType::kStageName, 0, Section::kStageNameDetails, RecordImage::kStageName},
    {"Region", RecordType::kRegion, 0, kNullCode, kNullCode},
    {"LocalRegion", RecordType::kLocalRegion, 0, kNullCode, kNullCode},
};

// Type names are mangled as <length><name>.
std::string ClassOf(const DatabaseRecord& record)
{
    // typeid on a reference to a polymorphic object gives the class of the actual object, not
    // DatabaseRecord. Club arrives as "4Club" and leaves as "Club". This relies on GCC and Clang
    // naming and on the class being outside a namespace, since a nested name starts with a letter
    // and would be returned whole.
    std::string name = typeid(record).name();
    size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9')
        ++digits;
    return name.substr(digits);
}

const KindRow* FindKind(const std::string& recordClass)
{
    for (const KindRow& row : kKinds) {
        if (recordClass == row.recordClass)
            return &row;
    }
    return nullptr;
}

// Collects every section code of a list, groups included, checking each
// against the catalogue.
void CollectSections(const DBSectionArray& sections, const std::string& owner, std::set<uint32_t>& codes)
{
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const DatabaseRecordSection* section = sections.GetAt(i);
        // Groups are handled before the catalogue lookup because they are containers without an
        // entry of their own to check. The cast relies on IsGroup being true just for
        // DBSectionArray objects.
        if (section->IsGroup()) {
            CollectSections(static_cast<const DBSectionArray&>(*section), owner, codes);
            continue;
        }
        const SectionInfo* info = FindSectionInfo(section->GetCode());
        // ASSERT returns from this call alone, so an unknown section ends the current list while
        // the caller carries on. It also needs a void function, which is why the codes go out
        // through a reference.
        ASSERT_NE(info, nullptr) << owner << " offers an unknown section " << section->GetCode();
        EXPECT_EQ(section->GetImageCode(), info->image) << owner << " " << info->title;
        EXPECT_EQ(section->GetTitle(), info->title) << owner;
        codes.insert(section->GetCode());
    }
}

void ExpectKind(const DatabaseRecord& record, std::map<std::string, int>& seen)
{
    const std::string recordClass = ClassOf(record);
    const KindRow* row = FindKind(recordClass);
    ASSERT_NE(row, nullptr) << recordClass << " has a record type but no row";
    // The old count is compared, so the first 21 records of a class get the full check and the
    // 22nd, seeing 21, returns here. Counting goes on, which keeps the run short on large tables
    // while still recording that the class was met.
    if (seen[recordClass]++ > 20)
        return;
    EXPECT_EQ(record.GetRecordType(), row->type) << recordClass;
    EXPECT_EQ(record.GetDeleteRule(), row->deleteRule) << recordClass;
    EXPECT_EQ(record.GetDefaultSection(), row->defaultSection) << recordClass;
    EXPECT_EQ(record.GetImageCode(), row->image) << recordClass;
    DBSectionArray sections(nullptr);
    std::set<uint32_t> codes;
    // If the record reports no sections, the set stays empty, which is what a row with a null
    // default section expects.
    if (record.GetSections(sections))
        CollectSections(sections, recordClass, codes);
    // The section a record opens at is one of its own.
    if (row->defaultSection != kNullCode)
        EXPECT_EQ(codes.count(row->defaultSection), 1u) << recordClass;
    else
        EXPECT_TRUE(codes.empty()) << recordClass;
}

class RecordKindCatalogue : public BuiltFolderSuite<400, 17>
{
protected:
    static void SetUpTestSuite()
    {
        // The base set-up comes first because loading needs the path of the folder it provides.
        BuiltFolderSuite::SetUpTestSuite();
        ASSERT_TRUE(LoadEverything(*Database::Get(), s_folder->Path()));
    }
    static void TearDownTestSuite()
    {
        // Tear-down runs in reverse: the database goes before the folder it was loaded from.
        Database::Destroy();
        BuiltFolderSuite::TearDownTestSuite();
    }
};

} // namespace

TEST(SectionCatalogue, EachCodeOnceAndNewSectionsFollowIt)
{
    size_t count = 0;
    const SectionInfo* catalogue = GetSectionCatalogue(count);
    ASSERT_GT(count, 0u);
    std::set<uint32_t> codes;
    for (size_t i = 0; i < count; ++i) {
        // insert reports false in second when the code is already there, so a duplicate fails
        // under its own title.
        EXPECT_TRUE(codes.insert(catalogue[i].code).second) << catalogue[i].title;
        EXPECT_NE(catalogue[i].image, kNullCode) << catalogue[i].title;
        EXPECT_GT(std::strlen(catalogue[i].title), 0u);
        // The caller owns a section made by NewSection, and the unique_ptr frees it on each pass,
        // even if an assertion returns early.
        std::unique_ptr<DatabaseRecordSection> section(NewSection(catalogue[i].code));
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetCode(), catalogue[i].code);
        EXPECT_EQ(section->GetImageCode(), catalogue[i].image);
    }
    EXPECT_EQ(FindSectionInfo(kNullCode), nullptr);
    // A code missing from the catalogue yields null rather than a blank section, so callers have
    // to check the result.
    EXPECT_EQ(NewSection(FourCC("none")), nullptr);
}

// Every record of a built database answers its kind's type number, delete
// rule, default section and image, and offers only catalogued sections.
TEST_F(RecordKindCatalogue, EveryRecordAnswersItsKindsRow)
{
    // Indexing a map adds a missing class with count 0, so a class that was never met fails the
    // final loop's check.
    std::map<std::string, int> seen;
    // The search and editor records are in no table, so the loop below can't reach them. Without
    // these two calls their rows would count as never met.
    ExpectKind(SearchRecord::Get(), seen);
    ExpectKind(*EditorRecord::Get(wxS("Editor")), seen);
    const Database& db = *Database::Get();
    for (BaseDatabaseTable* table : db.GetRecordTables()) {
        for (uint32_t i = 0; i < table->GetCount(); ++i) {
            const DatabaseRecord& record = *table->GetRecord(static_cast<int32_t>(i));
            // Tables without a type hold records that have no row. They must answer kNone and stay
            // out of ExpectKind, which would fail on them.
            if (table->GetTableType() == RecordType::kNone)
                EXPECT_EQ(record.GetRecordType(), RecordType::kNone) << ClassOf(record);
            else
                ExpectKind(record, seen);
        }
    }
    // The folder holds records of every class with a row.
    for (const KindRow& row : kKinds)
        EXPECT_GT(seen[row.recordClass], 0) << row.recordClass;
}

// A type finds the one table holding its records; records of every type a
// table holds come back to it.
TEST_F(RecordKindCatalogue, TypesFindTheirTables)
{
    const Database& db = *Database::Get();
    for (const KindRow& row : kKinds) {
        BaseDatabaseTable* table = db.GetTableOfType(row.type);
        // These two types have rows but no table, so null is the right answer and there is nothing
        // to scan.
        if (row.type == RecordType::kSearch || row.type == RecordType::kEditor) {
            EXPECT_EQ(table, nullptr) << row.recordClass;
            continue;
        }
        ASSERT_NE(table, nullptr) << row.recordClass;
        // Finding a table isn't enough, since one table can hold several classes: teams and
        // national teams share one. The scan looks past the first record until it meets this row's
        // class.
        bool holds = false;
        for (uint32_t i = 0; i < table->GetCount() && !holds; ++i)
            holds = ClassOf(*table->GetRecord(static_cast<int32_t>(i))) == row.recordClass;
        EXPECT_TRUE(holds) << row.recordClass;
    }
    // kNone must give null even though some tables carry that type, because it can't single one
    // out.
    EXPECT_EQ(db.GetTableOfType(RecordType::kNone), nullptr);
    EXPECT_EQ(db.GetTableOfType(99), nullptr);
    EXPECT_EQ(db.GetTableOfType(RecordType::kNationalTeam), db.GetTableOfType(RecordType::kTeam));
    // The cast brings both sides to the base pointer type, so the comparison is between addresses
    // of the same base object.
    EXPECT_EQ(db.GetTableOfType(RecordType::kPerson), static_cast<BaseDatabaseTable*>(db.GetPersonTable()));
}
