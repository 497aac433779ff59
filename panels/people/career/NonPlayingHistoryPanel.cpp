/*
 * Edits a person's non-playing history as a list with a detail form. The panel base gets an empty
 * field table, since no row binds to the person directly: everything runs through one list part,
 * made from the fields of an entry and the operations on the person's list.
 */
#include "panels/people/career/NonPlayingHistoryPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "panels/people/JobChoices.h"
#include "panels/people/career/PersonHistoryOperations.h"
#include "people/NonPlayingHistoryEntry.h"
#include "world/Club.h"
#include "world/ClubTable.h"

namespace {

using Entry = NonPlayingHistoryEntry;
using Posts = ListDetail<ActualPerson, Entry>;

// The entry is ignored, so every post is offered the same jobs; the parameter is there to fit the
// choice row.
ChoiceList PostJobs(const Entry&)
{
    return HistoryJobChoices();
}

FieldTable<Entry> PostFields()
{
    using F = Fields<Entry>;
    return {
        F::Picker("Club", &Database::GetClubTable, &Entry::GetClub, &Entry::SetClub),
        F::Date("DateJoined", &Entry::GetDateJoined, &Entry::SetDateJoined),
        F::Date("DateLeft", &Entry::GetDateLeft, &Entry::SetDateLeft),
        F::RebuiltChoice("Job", &PostJobs, &Entry::GetJob, &Entry::SetJob, ChoiceWrite::kWhenDifferent),
    };
}

Posts::Operations PostOperations()
{
    Posts::Operations operations = PersonHistoryOperations<Entry>(&ActualPerson::GetNonPlayingHistoryEntries,
        &ActualPerson::AddNonPlayingHistoryEntry, &ActualPerson::DeleteNonPlayingHistoryEntry,
        &ActualPerson::MoveNonPlayingHistoryEntry);
    // PersonHistoryOperations leaves this hook unset because the linked record depends on the
    // entry type: here it is the post's club.
    operations.recordOf = [](Entry& entry) -> DatabaseRecord* { return entry.GetClub(); };
    return operations;
}

} // namespace

NonPlayingHistoryPanel::NonPlayingHistoryPanel(wxWindow* parent)
    : PersonPanel(parent, "NonPlayingHistoryPanel", vex::Section::kPersonNonPlayingHistory, {})
{
    AddPart(std::make_unique<Posts>(PostFields(), PostOperations(),
        ListDetailForm().Names("NonPlayingHistoryList", "Add", "Delete")));
}
