#include "database/Database.h"
#include "database/DatabaseCreate.h"
#include "people/FutureTransferTable.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonLinkTableOps.h"
#include "people/PersonTable.h"
#include "world/AveragePointsTable.h"
#include "world/AwardHistoryTable.h"
#include "world/Club.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubLinkTable.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include <algorithm>
#include <vector>

// Deleting clubs and teams with everything that refers to them, and
// creating clubs and their extra teams.

void Database::DeleteTeam(Team* team)
{
    if (team == nullptr)
        return;
    AnnounceDelete(team);
    team->DeleteAllAveragePoints();
    team->DeleteAllDebts();
    team->DeleteAllHistory();
    // Records naming the team that its lists do not hold (a file may carry
    // such strays) would otherwise be saved through the deleted team.
    vex::RemoveRecordsOfTeam(*m_averagePoints, team);
    vex::RemoveRecordsOfTeam(*m_clubDebts, team);
    vex::RemoveRecordsOfTeam(*m_clubHistories, team);
    team->DeletePendingStadiumChange();
    // Another move that still names the team (a file may hold two) must not
    // keep it.
    m_stadiumChanges->RemoveTeam(team);
    team->DeleteAllClubRecords();
    // A team lists at most 255 club records; one a file held beyond them
    // names the team all the same.
    vex::RemoveRecordsOfTeam(*m_clubRecords, team);
    m_people->RemoveTeam(team);
    m_loans->RemoveTeam(team);
    m_futureTransfers->RemoveTeam(team);
    m_clubs->RemoveTeam(team);
    m_nations->RemoveTeam(team);
    m_competitionHistories->RemoveTeam(team);
    m_hallOfFame->RemoveTeam(team);
    m_clubRecords->RemoveTeam(team);
    m_competitions->RemoveTeam(team);
    m_teams->RemoveRecord(team);
}

void Database::DeleteClub(Club* club)
{
    if (club == nullptr)
        return;
    AnnounceDelete(club);
    // Each team once, last to first, even when a file lists one twice:
    // deleting a team takes every occurrence out of the club's list.
    std::vector<Team*> teams;
    for (size_t i = 0; i < club->GetTeamCount(); ++i) {
        Team* team = club->GetTeam(i);
        if (team != nullptr && std::find(teams.begin(), teams.end(), team) == teams.end())
            teams.push_back(team);
    }
    for (auto it = teams.rbegin(); it != teams.rend(); ++it)
        DeleteTeam(*it);
    m_people->RemoveClub(club);
    m_clubLinks->RemoveClub(club);
    m_monthlyInstallments->RemoveClub(club);
    m_clubs->RemoveClub(club);
    m_nations->RemoveClub(club);
    m_mediaSources->RemoveArea(club);
    m_mediaSources->RemoveClub(club);
    m_stadiums->RemoveClub(club);
    m_teams->RemoveClub(club);
    m_awardHistories->RemoveClub(club);
    m_clubs->RemoveRecord(club);
}

Club* Database::CreateClub()
{
    return CreateAndAddRecord(*m_clubs, true);
}

// The new team is the first team of a club made for it; that club is
// removed again once its team has moved, so no empty club stays behind.
Team* Database::CreateTeamForClub(Club* club)
{
    if (club == nullptr || club->GetTeamCount() > 2)
        return nullptr;
    Club* donor = CreateClub();
    if (donor == nullptr)
        return nullptr;
    Team* team = donor->GetMainTeam();
    if (team != nullptr) {
        donor->DetachMainTeam();
        team->SetTeamType(club->GetTeamCount() == 1 ? Team::kBTeam : Team::kCTeam);
        club->AddTeam(team);
    }
    m_clubs->RemoveRecord(donor);
    return team;
}
