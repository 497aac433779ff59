/*
 * Edits a person's non-playing history as a list with detail controls. PostFields binds the
 * current entry's controls, while PostOperations supplies the callbacks that list, add, remove and
 * move entries on the person. The constructor joins both in one ListDetail part and leaves the
 * panel's own table empty.
 */
#include "panels/NonPlayingHistoryPanel.h"

#include "core/PropertiedArray.h"
#include "panels/Fields.h"
#include "panels/JobChoices.h"
#include "panels/ListDetail.h"
#include "people/NonPlayingHistoryEntry.h"
#include "world/Club.h"
#include "world/ClubTable.h"

#include <algorithm>

namespace {

using Entry = NonPlayingHistoryEntry;
using Posts = ListDetail<ActualPerson, Entry>;

// The entry is ignored, so each one gets the same jobs; the parameter is there because
// RebuiltChoice invokes the function with its subject.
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
    Posts::Operations operations;
    operations.list = [](ActualPerson& person, PropertiedArray& entries) {
        person.GetNonPlayingHistoryEntries(entries);
    };
    // A full history (255 lines) takes no more.
    operations.add = [](ActualPerson& person) -> Entry* {
        auto* entry = new Entry;
        // The person keeps the entry only when this succeeds; otherwise it is still ours to
        // delete, and null tells the caller nothing was added.
        if (person.AddNonPlayingHistoryEntry(entry))
            return entry;
        delete entry;
        return nullptr;
    };
    operations.remove = [](ActualPerson& person, Entry* entry) { person.DeleteNonPlayingHistoryEntry(entry); };
    // A negative row is raised to 0 before the cast, since -1 as size_t would become a huge index.
    operations.move = [](ActualPerson& person, Entry* entry, int row) {
        return person.MoveNonPlayingHistoryEntry(entry, static_cast<size_t>(std::max(row, 0)));
    };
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
