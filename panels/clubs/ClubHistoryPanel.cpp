/*
 * Shows the season lines as a sorted list whose selected line is edited in detail fields. The club
 * has no fields of its own here, so the base gets an empty table and everything comes from one
 * ListDetail part. LineFields binds the selected line, while LineOperations lists, adds and
 * removes lines through the club.
 */
#include "panels/clubs/ClubHistoryPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "world/ClubHistory.h"
#include "world/CompetitionTable.h"

namespace {

using HistoryList = ListDetail<Club, ClubHistory>;

FieldTable<ClubHistory> LineFields()
{
    using F = Fields<ClubHistory>;
    // Each number is bound by itself: no field here derives the points or the matches played from
    // the won, drawn and lost counts.
    return {
        F::Spin("Year", &ClubHistory::GetYear, &ClubHistory::SetYear),
        F::Picker(
            "Division", &Database::GetCompetitionTable, &ClubHistory::GetDivision, &ClubHistory::SetDivision),
        F::Spin("Position", &ClubHistory::GetPosition, &ClubHistory::SetPosition),
        F::Spin("Played", &ClubHistory::GetPlayed, &ClubHistory::SetPlayed),
        F::Spin("Won", &ClubHistory::GetWon, &ClubHistory::SetWon),
        F::Spin("Drawn", &ClubHistory::GetDrawn, &ClubHistory::SetDrawn),
        F::Spin("Lost", &ClubHistory::GetLost, &ClubHistory::SetLost),
        F::Spin("GoalsFor", &ClubHistory::GetGoalsFor, &ClubHistory::SetGoalsFor),
        F::Spin("GoalsAgainst", &ClubHistory::GetGoalsAgainst, &ClubHistory::SetGoalsAgainst),
        F::Spin("Points", &ClubHistory::GetPoints, &ClubHistory::SetPoints),
    };
}

HistoryList::Operations LineOperations()
{
    HistoryList::Operations operations;
    // The lines are handed to the list as records, which a list sorted by a property needs:
    // SortedRecordList leaves out entries that are not records.
    operations.list = HistoryList::Operations::ListedAsRecords(&Club::GetHistory);
    // A club without teams has no lines and takes none.
    operations.add = [](Club& club) { return club.AddHistory(); };
    operations.remove = [](Club& club, ClubHistory* line) { club.DeleteHistory(line); };
    // The record behind a line is its division, not the line itself.
    operations.recordOf = [](ClubHistory& line) { return line.GetDivision(); };
    return operations;
}

} // namespace

ClubHistoryPanel::ClubHistoryPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubHistoryPanel", vex::Section::kClubHistory, {})
{
    // Editing a line fills the list again, so a changed year also moves the line to its new place
    // in the order.
    AddPart(std::make_unique<HistoryList>(LineFields(), LineOperations(),
        ListDetailForm()
            .Names("ClubHistoryList", "AddHistory", "DeleteHistory")
            .SortedBy("year")
            .RefillAfterChange()
            .DetailSizers({ "Division", "Won" })));
}
