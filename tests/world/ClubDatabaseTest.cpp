// A database made by the builder with clubs: deleting any club or team
// leaves no reference to it anywhere, and the folder saved afterwards loads
// and saves back byte for byte.
#include "database/Database.h"
#include "people/ManagerHOFRecord.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallments.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/Relationship.h"
#include "support/BuiltFolder.h"
#include "support/DatabaseReferences.h"
#include "support/FolderSnapshot.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"
#include "world/AlternativeStadium.h"
#include "world/AveragePoints.h"
#include "world/AveragePointsTable.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryTable.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistory.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"
#include "world/ClubRecord.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/ClubUniqueArray.h"
#include "world/Competition.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionRegisteredTeam.h"
#include "world/CompetitionRegisteredTeamArray.h"
#include "world/CompetitionTable.h"
#include "world/FutureRegen.h"
#include "world/FutureRegenArray.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The three settings come before the load they apply to. The built folder and the saved one both
// go through here, so they are read under the same settings. The result is false when the load
// fails.
bool Load(Database& db, const std::string& folder)
{
    db.SetLoadAllLanguages(true);
    db.SetLoadPlayingHistories(true);
    db.SetLoadNonPlayingHistories(true);
    return db.Load(wxFileName::DirName(folder), 0, nullptr);
}

// Goes by index and asks for the count on each round, so a visitor that removed records would skip
// some. The tests below therefore collect pointers first and delete afterwards.
template <class Table, class Visit> void ForEach(const Table& table, Visit visit)
{
    for (uint32_t i = 0; i < table.GetCount(); ++i)
        visit(*table.GetAt(static_cast<int32_t>(i)));
}

// The tests share the built folder in s_folder and only load from it; whatever they save goes to
// temporary folders of their own.
class ClubDatabase : public BuiltFolderSuite<300, 23>
{
protected:
    // Deletes the records one after the other in one loaded database,
    // checking after each deletion that nothing points at it, then saves,
    // loads the saved folder and saves it again unchanged.
    // Records reach the tables of the editor's Database, so the deletions
    // run on that one.
    static void DeleteEach(const std::function<std::vector<DatabaseRecord*>(Database&)>& pick)
    {
        // This database is shared by the whole program, unlike the local one used for the reload
        // further down.
        Database& db = *Database::Get();
        ASSERT_TRUE(Load(db, s_folder->Path()));
        struct Emptied
        {
            // Runs on every way out after the load, also when an ASSERT returns early, so no
            // records stay behind in the shared database for the next test.
            ~Emptied() { Database::Get()->Clear(); }
        } emptied;
        // The pointers are gathered before the first deletion and used one by one. A pick must not
        // list a record that goes away with an earlier one, such as a club together with its own
        // team.
        const std::vector<DatabaseRecord*> records = pick(db);
        // With nothing to delete the loop would pass without checking anything.
        ASSERT_FALSE(records.empty());
        for (DatabaseRecord* record : records) {
            // A club takes its teams with it.
            std::vector<const void*> gone{record};
            // The teams are noted before the deletion, since the club can no longer be asked for
            // them afterwards.
            if (const Club* club = dynamic_cast<const Club*>(record)) {
                for (size_t t = 0; t < club->GetTeamCount(); ++t)
                    gone.push_back(club->GetTeam(t));
            }
            // The type too must be read while the record still exists.
            const bool isClub = record->GetRecordType() == 4;
            const uint32_t clubs = db.GetClubTable()->GetCount();
            const uint32_t teams = db.GetTeamTable()->GetCount();
            db.DeleteRecord(record);
            EXPECT_EQ(db.GetClubTable()->GetCount(), clubs - (isClub ? 1 : 0));
            // For a club, gone holds the club and its teams. One with three teams gives four
            // entries, so the team table must shrink by three. Deleting a team alone takes one.
            EXPECT_EQ(db.GetTeamTable()->GetCount(), teams - (isClub ? gone.size() - 1 : 1));
            // The pointers are compared only: the records are gone.
            const DatabaseReferences refs(db);
            // Holders answers a text naming whatever still points at the target, so an empty text
            // means nothing does, and a failure shows where to look.
            for (const void* target : gone)
                EXPECT_EQ(refs.Holders(target), "");
        }
        TempFolder saved;
        ASSERT_TRUE(db.Save(wxFileName::DirName(saved.Path()), nullptr));
        Database again;
        ASSERT_TRUE(Load(again, saved.Path()));
        EXPECT_EQ(again.GetClubTable()->GetCount(), db.GetClubTable()->GetCount());
        EXPECT_EQ(again.GetTeamTable()->GetCount(), db.GetTeamTable()->GetCount());
        // The first save is the reference. A dangling or lost reference that the load tolerates
        // would show as a difference in the second save.
        const FolderSnapshot before = TakeSnapshot(saved.Path());
        TempFolder resaved;
        ASSERT_TRUE(again.Save(wxFileName::DirName(resaved.Path()), nullptr));
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(resaved.Path())));
    }
};

TEST_F(ClubDatabase, TheBuiltClubsCarryTeamsAndEverythingAClubHolds)
{
    Database db;
    ASSERT_TRUE(Load(db, s_folder->Path()));
    ASSERT_GE(db.GetClubTable()->GetCount(), 12u);
    size_t teams = 0;
    size_t withReserves = 0;
    ForEach(*db.GetClubTable(), [&](const Club& club) {
        // A failed ASSERT in the lambda leaves only this visit, and the loop goes on with the next
        // club.
        ASSERT_NE(club.GetMainTeam(), nullptr);
        EXPECT_EQ(club.GetMainTeam()->GetUniqueID(), club.GetUniqueID());
        teams += club.GetTeamCount();
        // Counts clubs with more than one team, so that the deletions below also meet clubs whose
        // extra teams must go with them.
        withReserves += club.GetTeamCount() > 1 ? 1 : 0;
        for (size_t t = 0; t < club.GetTeamCount(); ++t)
            EXPECT_EQ(club.GetTeam(t)->GetClub(), &club);
    });
    EXPECT_GT(withReserves, 0u);
    // With a main team in each club, more teams than clubs means that extra teams exist.
    EXPECT_GT(teams, db.GetClubTable()->GetCount());
    EXPECT_GT(db.GetClubDebtTable()->GetCount(), 0u);
    EXPECT_GT(db.GetClubHistoryTable()->GetCount(), 0u);
    EXPECT_GT(db.GetClubRecordTable()->GetCount(), 0u);
}

TEST_F(ClubDatabase, DeletingEveryClubLeavesNoReferenceToItOrItsTeams)
{
    // Only clubs are listed; DeleteEach adds the teams of each one itself.
    DeleteEach([&](Database& db) {
        std::vector<DatabaseRecord*> clubs;
        ForEach(*db.GetClubTable(), [&](Club& club) { clubs.push_back(&club); });
        return clubs;
    });
}

TEST_F(ClubDatabase, DeletingEveryClubTeamLeavesNoReferenceToIt)
{
    DeleteEach([](Database& db) {
        std::vector<DatabaseRecord*> teams;
        ForEach(*db.GetTeamTable(), [&](Team& team) {
            // Teams without a club are left out. The clubs stay, so DeleteEach expects the club
            // count to hold while the team count falls by one each time.
            if (team.GetClub() != nullptr)
                teams.push_back(&team);
        });
        return teams;
    });
}

} // namespace
