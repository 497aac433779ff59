/*
 * Builds a small set of people in the shared Database, saves it, loads the folder into a second
 * Database and saves that again, expecting the listed files of both folders to hold the same
 * bytes. BuildPeople creates the links and history lines, and the test counts them after loading,
 * so one lost on the way shows as a wrong total. The totals are written out by hand, so a change
 * to BuildPeople needs a matching change in the test body.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PersonPreferences.h"
#include "people/PersonTable.h"
#include "people/PlayingHistoryEntry.h"
#include "people/Relationship.h"
#include "people/RetiredPerson.h"
#include "people/Retirement.h"
#include "people/RetirementTable.h"
#include "people/StartingInjury.h"
#include "people/StartingInjuryTable.h"
#include "world/Club.h"
#include "world/Injury.h"
#include "world/Team.h"

#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"

#include <gtest/gtest.h>

namespace {

// Just these names are compared between the two folders; a file left out of the list can differ
// without failing the test.
const char* const kFiles[] = {"server_db.dat",         "people_db.dat",      "lang_db.dat",
                              "pl_hist_index.dat",     "pl_hist_id.dat",     "pl_hist_dt.dat",
                              "non_pl_hist_index.dat", "non_pl_hist_id.dat", "non_pl_hist_dt.dat"};

// The switches are set before Load, and both databases of the test come through here, so the
// second one also reads the history lines that the totals count.
bool LoadEverything(Database& database, const std::string& folder)
{
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
    return database.Load(wxFileName::DirName(folder), 0, nullptr);
}

// A person whose CreateNew fails is deleted before it reaches the table, so null means that
// nothing was added. On success the table holds the pointer and the caller must not delete it.
ActualPerson* AddPerson(Database& database, uint8_t type)
{
    auto* person = new ActualPerson(type);
    if (!person->CreateNew()) {
        delete person;
        return nullptr;
    }
    database.GetPersonTable()->AddRecord(person);
    return person;
}

// Persons with relationships, link records and history lines of both
// kinds, saved through the Database.
void BuildPeople(Database& database)
{
    Club* clubs[2] = {database.CreateClub(), database.CreateClub()};
    Injury* injury = database.CreateInjury();
    ASSERT_TRUE(clubs[0] != nullptr && clubs[1] != nullptr && injury != nullptr);
    ActualPerson* player = AddPerson(database, 2);
    ActualPerson* coach = AddPerson(database, 1);
    ActualPerson* both = AddPerson(database, 3);
    ASSERT_TRUE(player != nullptr && coach != nullptr && both != nullptr);
    // AddPerson makes ActualPerson objects only, so its steps are repeated for this class. The
    // retired person gets no links and adds just one to the four people expected after loading.
    auto* retired = new RetiredPerson;
    ASSERT_TRUE(retired->CreateNew());
    database.GetPersonTable()->AddRecord(retired);

    auto* friendOf = new Relationship;
    friendOf->SetType(1);
    friendOf->SetTarget(coach);
    player->AddRelationship(friendOf);
    auto* favourite = new Relationship;
    favourite->SetType(3);
    favourite->SetLevel(80);
    favourite->SetTarget(clubs[1]);
    both->AddRelationship(favourite);
    // No SetTarget call follows, unlike for the two relationships above, yet this one still counts
    // towards the three expected after loading.
    auto* retiredFromCaps = new Relationship;
    retiredFromCaps->MakeInternationalRetirement();
    both->AddRelationship(retiredFromCaps);

    // The clubs alternate: 2001 and 2003 go to clubs[1], 2002 and 2004 to clubs[0]. The apps run
    // from 11 to 14, so the last line can be recognised by its 14.
    for (int year = 2001; year <= 2004; ++year) {
        auto* line = new PlayingHistoryEntry;
        line->SetTeam(clubs[year % 2]->GetMainTeam());
        line->SetYear(static_cast<uint16_t>(year));
        line->SetApps(static_cast<uint8_t>(year - 1990));
        ASSERT_TRUE(player->AddPlayingHistoryEntry(line));
    }
    // A line left just as constructed has to survive the round trip too; it is the fifth playing
    // line.
    auto* bothLine = new PlayingHistoryEntry;
    ASSERT_TRUE(both->AddPlayingHistoryEntry(bothLine));
    for (int i = 0; i < 2; ++i) {
        auto* line = new NonPlayingHistoryEntry;
        line->SetClub(clubs[i]);
        line->SetJob(16);
        line->SetDateJoined(ShortDate(10, static_cast<uint16_t>(1995 + i)));
        ASSERT_TRUE(coach->AddNonPlayingHistoryEntry(line));
    }

    // The link records below name their person and go into their own tables. After loading, the
    // test reaches them through the person's getters, so loading has to join the two sides.
    auto* loan = new Loan;
    ASSERT_TRUE(loan->CreateNew());
    loan->SetPerson(player);
    loan->SetClub(clubs[1]);
    database.GetLoanTable()->AddRecord(loan);
    auto* transfer = new FutureTransfer;
    ASSERT_TRUE(transfer->CreateNew());
    transfer->SetPerson(both);
    transfer->SetClub(clubs[0]);
    database.GetFutureTransferTable()->AddRecord(transfer);
    auto* confidence = new Confidence;
    ASSERT_TRUE(confidence->CreateNew());
    confidence->SetPerson(coach);
    confidence->SetBoardConfidence(300);
    database.GetConfidenceTable()->AddRecord(confidence);
    auto* retirement = new Retirement;
    ASSERT_TRUE(retirement->CreateNew());
    retirement->SetPerson(coach);
    retirement->SetPlaying(false);
    retirement->SetDate(ShortDate(5, 2010));
    database.GetRetirementTable()->AddRecord(retirement);
    auto* hurt = new StartingInjury;
    ASSERT_TRUE(hurt->CreateNew());
    hurt->SetPerson(player);
    hurt->SetInjury(injury);
    database.GetStartingInjuryTable()->AddRecord(hurt);
}

} // namespace

TEST(PeopleLinksRoundTrip, SavedFolderLoadsLinksAndResavesByteForByte)
{
    TempFolder built;
    ASSERT_TRUE(DatabaseBuilder::WriteEmptyFolder(built.Path()));
    Database& database = *Database::Get();
    ASSERT_TRUE(LoadEverything(database, built.Path()));
    BuildPeople(database);
    ASSERT_TRUE(database.Save(wxFileName::DirName(built.Path()), nullptr));

    // A separate object rather than Database::Get(), so nothing checked below can be left over
    // from building.
    Database loaded;
    ASSERT_TRUE(LoadEverything(loaded, built.Path()));
    PersonTable& people = *loaded.GetPersonTable();
    ASSERT_EQ(people.GetCount(), 4u);
    int playing = 0;
    int staff = 0;
    int linked = 0;
    for (uint32_t i = 0; i < people.GetCount(); ++i) {
        ActualPerson* person = people.GetAt(static_cast<int32_t>(i))->AsActualPerson();
        if (person == nullptr)
            continue;
        playing += person->GetPlayingHistoryCount();
        staff += person->GetNonPlayingHistoryCount();
        // The comparisons add 1 or 0. One loan, transfer, confidence, retirement and injury make
        // 5; one relationship of the player and two of the person of type 3 make the other 3.
        linked += (person->GetLoan() != nullptr) + (person->GetFutureTransfer() != nullptr) +
                  (person->GetConfidence() != nullptr) + (person->GetNonPlayingRetirement() != nullptr) +
                  person->GetStartingInjuryCount() + person->GetRelationshipCount();
        // Four playing lines single out the player without relying on table order. Entry 3 is the
        // year 2004, so its apps are 2004 - 1990 = 14, and the target is the coach, a person,
        // hence record type 3.
        if (person->GetPlayingHistoryCount() == 4) {
            EXPECT_NE(person->GetPlayingHistoryEntryAt(0)->GetTeam(), nullptr);
            EXPECT_EQ(person->GetPlayingHistoryEntryAt(3)->GetApps(), 14);
            ASSERT_EQ(person->GetRelationshipCount(), 1);
            EXPECT_EQ(person->GetRelationshipAt(0)->GetTarget()->GetRecordType(), 3);
        }
    }
    EXPECT_EQ(playing, 5);
    EXPECT_EQ(staff, 2);
    EXPECT_EQ(linked, 5 + 3);

    TempFolder resaved;
    ASSERT_TRUE(loaded.Save(wxFileName::DirName(resaved.Path()), nullptr));
    for (const char* file : kFiles)
        EXPECT_EQ(ReadFileBytes(resaved / file), ReadFileBytes(built / file)) << file;
    database.Clear();
}
