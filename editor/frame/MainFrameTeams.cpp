// The main window's commands on a club's reserve teams and the state of
// their menu items.
#include "editor/frame/MainFrame.h"

#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/controls/PendingReport.h"
#include "editor/frame/RecordPanelCache.h"
#include "world/Club.h"
#include "world/Team.h"

// The club is the shown record itself or the one the shown team belongs to. A cast of null gives
// null, so with no record shown the result is null too.
Club* MainFrame::GetCurrentClub() const
{
    DatabaseRecord* record = GetCurrentRecord();
    if (auto* club = dynamic_cast<Club*>(record))
        return club;
    if (auto* team = dynamic_cast<Team*>(record))
        return team->GetClub();
    return nullptr;
}

bool MainFrame::CanAddReserveTeam() const
{
    // A club with one or two teams can get another; at three the command is refused. A panel must
    // exist for the new team, since OnAddReserveTeam shows it at once.
    const Club* club = GetCurrentClub();
    return IsMultiLanguageEditAllowed() && club != nullptr && club->GetTeamCount() < 3
        && RecordPanelCache::Get().HasPanelFor(vex::RecordType::kTeam, vex::Section::kTeamDetails);
}

void MainFrame::OnAddReserveTeam(wxCommandEvent&)
{
    if (!CanAddReserveTeam())
        return;
    // Values still being typed are delivered to the record shown now, before the new team takes
    // its place. The club is looked up only after that.
    PendingReport::ReportAll();
    Club* club = GetCurrentClub();
    if (club == nullptr)
        return;
    Team* team = Database::Get()->CreateTeamForClub(club);
    if (team == nullptr)
        return;
    Database::GetForChange();
    ShowRecord(team, team->GetCurrentSection());
}

void MainFrame::OnDeleteReserveTeam(wxCommandEvent&)
{
    Club* club = GetCurrentClub();
    if (club == nullptr || club->GetTeamCount() <= 1 || !IsMultiLanguageEditAllowed())
        return;
    // The last team goes first: with three teams, index 2. The count check above keeps the one at
    // index 0. DeleteRecord returns false if the user declines; after a deletion it has left the
    // search showing, so the club is brought back.
    if (DeleteRecord(club->GetTeam(club->GetTeamCount() - 1u)))
        ShowRecord(club, club->GetCurrentSection());
}

void MainFrame::OnUpdateAddReserveTeam(wxUpdateUIEvent& event)
{
    event.Enable(CanAddReserveTeam());
}

void MainFrame::OnUpdateDeleteReserveTeam(wxUpdateUIEvent& event)
{
    // These conditions must match the ones OnDeleteReserveTeam tests, or the item would be enabled
    // and do nothing.
    const Club* club = GetCurrentClub();
    event.Enable(IsMultiLanguageEditAllowed() && club != nullptr && club->GetTeamCount() > 1);
}
