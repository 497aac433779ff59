/*
 * Shows a competition's past placings in a single grid, with no field table beside it. The columns
 * read and write one history line each, while the operations list, add and remove lines through
 * the competition that holds them.
 */
#include "panels/competitions/CompetitionHistoryPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/RowGrid.h"
#include "panels/binding/TablePanelGridHost.h"
#include "world/CompetitionHistory.h"
#include "world/TeamTable.h"

#include <memory>
#include <vector>

namespace {

using Line = CompetitionHistory;
using Grid = RowGrid<Competition, Line>;

// The years a line's cell offers.
constexpr int kFirstYear = 1800;
// Used only for the range of the year cell, whereas kFirstYear also sets the year of new lines.
constexpr int kLastYear = 2006;

std::vector<Grid::Column> HistoryColumns()
{
    using F = Fields<Line>;
    // The first text names the field and the second is the column heading; wxTRANSLATE only marks
    // the heading for translation and leaves the string as it is.
    return {
        Grid::Column(F::Spin("Year", &Line::GetYear, &Line::SetYear), wxTRANSLATE("Year")).Range(kFirstYear, kLastYear).Width(60),
        Grid::Column(F::Picker("1st Placed Team", &Database::GetTeamTable, &Line::GetFirstPlacedTeam,
                         &Line::SetFirstPlacedTeam),
            wxTRANSLATE("1st Placed Team")),
        Grid::Column(F::Picker("2nd Placed Team", &Database::GetTeamTable, &Line::GetSecondPlacedTeam,
                         &Line::SetSecondPlacedTeam),
            wxTRANSLATE("2nd Placed Team")),
        Grid::Column(F::Picker("3rd Placed Team", &Database::GetTeamTable, &Line::GetThirdPlacedTeam,
                         &Line::SetThirdPlacedTeam),
            wxTRANSLATE("3rd Placed Team")),
    };
}

Grid::Operations HistoryOperations()
{
    Grid::Operations operations;
    operations.items = Grid::Operations::ListedByIndex(&Competition::GetHistoryCount, &Competition::GetHistoryAt);
    // A new line starts in the first year its cell offers, which it then
    // shows as stored.
    operations.add = [](Competition& competition) {
        // The competition may return null, in which case no year is set and the null goes on to
        // the grid. Otherwise the line already holds 1800 when the grid receives it.
        Line* line = competition.AddHistory();
        if (line != nullptr)
            line->SetYear(kFirstYear);
        return line;
    };
    operations.remove = [](Competition& competition, Line* line) { competition.DeleteHistory(line); };
    return operations;
}

} // namespace

CompetitionHistoryPanel::CompetitionHistoryPanel(wxWindow* parent)
    : CompetitionPanel(parent, "CompetitionHistoryPanel", vex::Section::kCompetitionHistory)
{
    AddPart(std::make_unique<Grid>(std::make_unique<TablePanelGridHost>("History"), HistoryColumns(), HistoryOperations()));
}
