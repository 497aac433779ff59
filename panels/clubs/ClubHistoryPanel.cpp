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
    using H = ClubHistory;
    return {
        F::Spin("Year", &H::GetYear, &H::SetYear),
        F::Picker("Division", &Database::GetCompetitionTable, &H::GetDivision, &H::SetDivision),
        F::Spin("Position", &H::GetPosition, &H::SetPosition),
        F::Spin("Played", &H::GetPlayed, &H::SetPlayed),
        F::Spin("Won", &H::GetWon, &H::SetWon),
        F::Spin("Drawn", &H::GetDrawn, &H::SetDrawn),
        F::Spin("Lost", &H::GetLost, &H::SetLost),
        F::Spin("GoalsFor", &H::GetGoalsFor, &H::SetGoalsFor),
        F::Spin("GoalsAgainst", &H::GetGoalsAgainst, &H::SetGoalsAgainst),
        F::Spin("Points", &H::GetPoints, &H::SetPoints),
    };
}

HistoryList::Operations LineOperations()
{
    HistoryList::Operations operations;
    operations.list = HistoryList::Operations::ListedAsRecords(&Club::GetHistory);
    // A club without teams has no lines and takes none.
    operations.add = [](Club& club) { return club.AddHistory(); };
    operations.remove = [](Club& club, ClubHistory* line) { club.DeleteHistory(line); };
    operations.recordOf = [](ClubHistory& line) { return line.GetDivision(); };
    return operations;
}

} // namespace

ClubHistoryPanel::ClubHistoryPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubHistoryPanel", vex::Section::kClubHistory, {})
{
    AddPart(std::make_unique<HistoryList>(LineFields(), LineOperations(),
        ListDetailForm()
            .Names("ClubHistoryList", "AddHistory", "DeleteHistory")
            .SortedBy("year")
            .RefillAfterChange()
            .DetailSizers({ "Division", "Won" })));
}
