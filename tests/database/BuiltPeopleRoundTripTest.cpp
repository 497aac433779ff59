#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/Official.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/RetiredPerson.h"
#include "world/Club.h"
#include "world/ClubTable.h"

#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/DatabaseBuilder.h"

#include <gtest/gtest.h>

namespace {

bool LoadEverything(Database& database, const std::string& folder)
{
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
    return database.Load(wxFileName::DirName(folder), 0, nullptr);
}

// How often each optional thing appears among the living people.
struct Tally
{
    int people = 0;
    int relationships[2] = {};  // persons without, with
    int playingLines[2] = {};   // players without, with
    int severalLines = 0;       // persons with more than one line of a kind
    int staffLines[2] = {};     // staff without, with
    int jobPreferences[2] = {}; // staff without, with
    int refereeLists[2] = {};   // officials without, with
    int loans = 0;
    int transfers = 0;
    int confidences = 0;
    int retirements = 0;
    int injuries = 0;
};

Tally Count(const Database& database)
{
    Tally tally;
    const PersonTable& people = *database.GetPersonTable();
    for (uint32_t i = 0; i < people.GetCount(); ++i) {
        const ActualPerson* person = people.GetAt(static_cast<int32_t>(i))->AsActualPerson();
        if (person == nullptr)
            continue;
        ++tally.people;
        ++tally.relationships[person->GetRelationshipCount() > 0];
        if (person->GetPlayer() != nullptr)
            ++tally.playingLines[person->GetPlayingHistoryCount() > 0];
        if (person->GetNonPlayer() != nullptr) {
            ++tally.staffLines[person->GetNonPlayingHistoryCount() > 0];
            ++tally.jobPreferences[person->GetJobPreferences() != nullptr];
        }
        if (person->GetPlayingHistoryCount() > 1 || person->GetNonPlayingHistoryCount() > 1)
            ++tally.severalLines;
        if (person->GetOfficial() != nullptr)
            ++tally.refereeLists[person->GetOfficial()->GetRefereeList() != nullptr];
        tally.loans += person->GetLoan() != nullptr;
        tally.transfers += person->GetFutureTransfer() != nullptr;
        tally.confidences += person->GetConfidence() != nullptr;
        tally.retirements += (person->GetPlayingRetirement() != nullptr) + (person->GetNonPlayingRetirement() != nullptr);
        tally.injuries += person->GetStartingInjuryCount();
    }
    return tally;
}

// Persons of every type and some retired ones, made as the editor makes
// them, so that the builder's people steps have someone to work on.
bool AddPeople(Database& database, int count)
{
    for (int i = 0; i < count; ++i) {
        Person* person = i % 10 == 9 ? static_cast<Person*>(new RetiredPerson)
                                     : new ActualPerson(static_cast<uint8_t>(1 + i % 4));
        if (!person->CreateNew()) {
            delete person;
            return false;
        }
        database.GetPersonTable()->AddRecord(person);
    }
    return true;
}

} // namespace

// The world of the builder with people whose parts, relationships, link
// records and history lines the builder's people steps made: saved, loaded
// with both histories and saved again, every file is unchanged, and each
// optional thing is present in some people and absent in others.
TEST(BuiltPeople, PartsLinksAndHistoriesSaveLoadAndResaveByteForByte)
{
    TempFolder built;
    BuildOptions options;
    options.people = 200;
    options.seed = 11;
    {
        Database world;
        ASSERT_TRUE(DatabaseBuilder(options).Build(world, built.Path()));
    }
    Database& editor = *Database::Get();
    ASSERT_TRUE(LoadEverything(editor, built.Path()));
    ASSERT_GT(editor.GetClubTable()->GetCount(), 1u);
    ASSERT_TRUE(AddPeople(editor, options.people));
    BuildContext context(editor, options);
    ASSERT_TRUE(BuildPersonParts(context));
    ASSERT_TRUE(BuildPersonLinks(context));
    ASSERT_TRUE(BuildPersonHistories(context));
    const Tally made = Count(editor);
    ASSERT_TRUE(editor.Save(wxFileName::DirName(built.Path()), nullptr));
    editor.Clear();

    Database loaded;
    ASSERT_TRUE(LoadEverything(loaded, built.Path()));
    const Tally read = Count(loaded);
    EXPECT_EQ(read.people, made.people);
    EXPECT_EQ(read.severalLines, made.severalLines);
    EXPECT_EQ(read.loans, made.loans);
    EXPECT_EQ(read.retirements, made.retirements);
    EXPECT_EQ(read.injuries, made.injuries);
    for (int with = 0; with < 2; ++with) {
        EXPECT_EQ(read.relationships[with], made.relationships[with]);
        EXPECT_GT(read.relationships[with], 0);
        EXPECT_GT(read.playingLines[with], 0);
        EXPECT_GT(read.staffLines[with], 0);
        EXPECT_EQ(read.jobPreferences[with], made.jobPreferences[with]);
        EXPECT_GT(read.jobPreferences[with], 0);
        EXPECT_GT(read.refereeLists[with], 0);
    }
    EXPECT_GT(read.severalLines, 0);
    EXPECT_GT(read.loans, 0);
    EXPECT_GT(read.transfers, 0);
    EXPECT_GT(read.confidences, 0);
    EXPECT_GT(read.retirements, 0);
    EXPECT_GT(read.injuries, 0);
    EXPECT_GT(loaded.GetManagerHOFTable()->GetCount(), 0u);
    EXPECT_GT(loaded.GetMonthlyInstallmentsTable()->GetCount(), 0u);

    TempFolder resaved;
    ASSERT_TRUE(loaded.Save(wxFileName::DirName(resaved.Path()), nullptr));
    const FolderSnapshot first = TakeSnapshot(built.Path());
    FolderSnapshot second = TakeSnapshot(resaved.Path());
    for (const auto& [name, entry] : first)
        EXPECT_EQ(second[name].bytes, entry.bytes) << name;
}

// The load options decide which histories are read; a kind not read has
// no lines in memory and its three files are carried over, so every
// choice saves a folder identical to the one loaded.
TEST(BuiltPeople, HistoryOptionsChooseWhatIsReadAndEveryChoiceSavesTheSameFolder)
{
    TempFolder built;
    BuildOptions options;
    options.people = 80;
    options.seed = 3;
    {
        Database world;
        ASSERT_TRUE(DatabaseBuilder(options).Build(world, built.Path()));
    }
    const FolderSnapshot original = TakeSnapshot(built.Path());
    for (int choice = 0; choice < 4; ++choice) {
        const bool playing = (choice & 1) != 0;
        const bool nonPlaying = (choice & 2) != 0;
        Database database;
        database.SetLoadAllLanguages(true);
        database.SetLoadPlayingHistories(playing);
        database.SetLoadNonPlayingHistories(nonPlaying);
        ASSERT_TRUE(database.Load(wxFileName::DirName(built.Path()), 0, nullptr)) << choice;
        int lines[2] = {};
        const PersonTable& people = *database.GetPersonTable();
        for (uint32_t i = 0; i < people.GetCount(); ++i) {
            if (const ActualPerson* person = people.GetAt(static_cast<int32_t>(i))->AsActualPerson()) {
                lines[0] += person->GetPlayingHistoryCount();
                lines[1] += person->GetNonPlayingHistoryCount();
            }
        }
        EXPECT_EQ(lines[0] > 0, playing) << choice;
        EXPECT_EQ(lines[1] > 0, nonPlaying) << choice;

        TempFolder saved;
        ASSERT_TRUE(database.Save(wxFileName::DirName(saved.Path()), nullptr)) << choice;
        FolderSnapshot copy = TakeSnapshot(saved.Path());
        for (const auto& [name, entry] : original)
            EXPECT_EQ(copy[name].bytes, entry.bytes) << name << " with choice " << choice;
    }
}
