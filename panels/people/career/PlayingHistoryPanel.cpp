/*
 * Edits a person's playing history as a list with a detail form. The person's own field table is
 * left empty; one list part carries both the fields of an entry and the operations that list, add,
 * delete and move entries through the person.
 */
#include "panels/people/career/PlayingHistoryPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "panels/people/career/ClubTeamFilter.h"
#include "panels/people/career/PersonHistoryOperations.h"
#include "people/PlayingHistoryEntry.h"
#include "world/Team.h"
#include "world/TeamTable.h"

namespace {

using Entry = PlayingHistoryEntry;
using Seasons = ListDetail<ActualPerson, Entry>;

FieldTable<Entry> SeasonFields()
{
    using F = Fields<Entry>;
    // The control named "Club" holds a team: it picks from the team table, narrowed by
    // MakeClubTeamFilter, and the entry stores the team.
    return {
        F::Spin("Year", &Entry::GetYear, &Entry::SetYear),
        F::FilteredPicker("Club", &Database::GetTeamTable, &MakeClubTeamFilter, &Entry::GetTeam, &Entry::SetTeam),
        F::Check("OnLoan", &Entry::IsOnLoan, &Entry::SetOnLoan),
        F::SpinPanel("Apps", &Entry::GetApps, &Entry::SetApps),
        F::SpinPanel("Goals", &Entry::GetGoals, &Entry::SetGoals),
        F::SpinPanel("TransferFee", &Entry::GetTransferFee, &Entry::SetTransferFee),
    };
}

Seasons::Operations SeasonOperations()
{
    // The four member pointers must all belong to the playing history. The template ties them to
    // the entry type, so members taking another entry type do not compile.
    Seasons::Operations operations = PersonHistoryOperations<Entry>(&ActualPerson::GetPlayingHistoryEntries,
        &ActualPerson::AddPlayingHistoryEntry, &ActualPerson::DeletePlayingHistoryEntry,
        &ActualPerson::MovePlayingHistoryEntry);
    // A season's linked record is its team, passed on as the common DatabaseRecord type.
    operations.recordOf = [](Entry& entry) -> DatabaseRecord* { return entry.GetTeam(); };
    return operations;
}

} // namespace

PlayingHistoryPanel::PlayingHistoryPanel(wxWindow* parent)
    : PersonPanel(parent, "PlayingHistoryPanel", vex::Section::kPersonPlayingHistory, {})
{
    AddPart(std::make_unique<Seasons>(SeasonFields(), SeasonOperations(),
        ListDetailForm().Names("PlayingHistoryList", "Add", "Delete")));
}
