#include "database/Database.h"
#include "world/AveragePoints.h"
#include "world/AveragePointsTable.h"
#include "world/Club.h"
#include "world/ClubDebt.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistory.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubRecord.h"
#include "world/ClubRecordTable.h"

#include "support/LoadedLanguage.h"

#include <gtest/gtest.h>

// A debt, history line, average-points or club record that names a team
// without being in the team's own list (a file can hold such strays) must
// not outlive the team: it would be saved through a deleted team.
TEST(TeamDeletion, TakesStrayRecordsTheTeamDoesNotList)
{
    Database db;
    ASSERT_NE(AddLoadedLanguage(db), nullptr);
    Club* doomed = db.CreateClub();
    Club* other = db.CreateClub();
    ASSERT_TRUE(doomed != nullptr && other != nullptr);

    for (Club* club : {doomed, other}) {
        auto* debt = new ClubDebt;
        ASSERT_TRUE(debt->CreateNew());
        debt->SetTeam(club->GetMainTeam());
        db.GetClubDebtTable()->AddRecord(debt);
        auto* history = new ClubHistory;
        ASSERT_TRUE(history->CreateNew());
        history->SetTeam(club->GetMainTeam());
        db.GetClubHistoryTable()->AddRecord(history);
        auto* points = new AveragePoints;
        ASSERT_TRUE(points->CreateNew());
        points->SetTeam(club->GetMainTeam());
        db.GetAveragePointsTable()->AddRecord(points);
        // A club record beyond the 255 a team lists.
        auto* record = new ClubRecord(club->GetMainTeam(), 1);
        db.GetClubRecordTable()->AddRecord(record);
    }
    db.DeleteRecord(doomed);
    ASSERT_EQ(db.GetClubDebtTable()->GetCount(), 1u);
    EXPECT_EQ(db.GetClubDebtTable()->GetAt(0)->GetTeam(), other->GetMainTeam());
    ASSERT_EQ(db.GetClubHistoryTable()->GetCount(), 1u);
    EXPECT_EQ(db.GetClubHistoryTable()->GetAt(0)->GetTeam(), other->GetMainTeam());
    ASSERT_EQ(db.GetAveragePointsTable()->GetCount(), 1u);
    EXPECT_EQ(db.GetAveragePointsTable()->GetAt(0)->GetTeam(), other->GetMainTeam());
    ASSERT_EQ(db.GetClubRecordTable()->GetCount(), 1u);
    EXPECT_EQ(db.GetClubRecordTable()->GetAt(0)->GetTeam(), other->GetMainTeam());
}
