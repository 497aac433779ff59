/*
 * Builds the controls for a club's grounds in two pieces: a table of single fields and a grid with
 * a row per alternative stadium. The constructor hands the field table to the base and then adds
 * the grid as a part. Fields wrapped in MainTeamSetter can refuse a value, while the rest pass it
 * straight to the club's setter.
 */
#include "panels/clubs/ClubStadiumPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/RowGrid.h"
#include "panels/binding/TablePanelGridHost.h"
#include "panels/clubs/MainTeamSetter.h"
#include "world/AlternativeStadium.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <memory>
#include <vector>

namespace {

// For a club whose GetMainTeam is null, picking a NewStadium returns false before SetNewStadium is
// called, whereas picking a ReserveStadium calls SetReserveStadium directly. A field added here
// that the club keeps in its main team needs the wrapper too.
FieldTable<Club> StadiumFields()
{
    using F = Fields<Club>;
    // Only the getter's address is taken, so no stadium table is fetched while the fields are
    // built.
    const auto stadiums = &Database::GetStadiumTable;
    return {
        F::Picker("Stadium", stadiums, &Club::GetStadium, MainTeamSetter(&Club::SetStadium)),
        F::Picker("ReserveStadium", stadiums, &Club::GetReserveStadium, &Club::SetReserveStadium),
        F::Spin("Attendance", &Club::GetAttendance, &Club::SetAttendance),
        F::Spin("MinimumAttendance", &Club::GetMinimumAttendance, &Club::SetMinimumAttendance),
        F::Spin("MaximumAttendance", &Club::GetMaximumAttendance, &Club::SetMaximumAttendance),
        F::Spin("Training", &Club::GetTraining, &Club::SetTraining),
        F::Spin("YouthSetup", &Club::GetYouthSetup, &Club::SetYouthSetup),
        F::Check("YouthAcademy", &Club::HasYouthAcademy, &Club::SetYouthAcademy),
        F::Spin("HardcoreFansPercentage", &Club::GetHardcoreFansPercentage, &Club::SetHardcoreFansPercentage),
        // The pending change comes and goes with its stadiums, and its dates
        // take only while it exists: each change of it shows the panel again.
        F::Picker("NewStadium", stadiums, &Club::GetNewStadium, MainTeamSetter(&Club::SetNewStadium))
            .After(AfterChange::kRefresh),
        F::Picker("AlternativeStadium", stadiums, &Club::GetAlternativeStadium,
            MainTeamSetter(&Club::SetAlternativeStadium))
            .After(AfterChange::kRefresh),
        F::Date("LeaveDate", &Club::GetStadiumLeaveDate, MainTeamSetter(&Club::SetStadiumLeaveDate))
            .After(AfterChange::kRefresh),
        F::Date("StartDate", &Club::GetStadiumStartDate, MainTeamSetter(&Club::SetStadiumStartDate))
            .After(AfterChange::kRefresh),
    };
}

std::unique_ptr<RowGrid<Club, AlternativeStadium>> AlternativeStadiumGrid()
{
    using Grid = RowGrid<Club, AlternativeStadium>;
    using F = Fields<AlternativeStadium>;
    // These setters act on the row's own AlternativeStadium rather than on the club, so the main
    // team check has no place here.
    std::vector<Grid::Column> columns = {
        Grid::Column(F::Picker("ASCompetition", &Database::GetCompetitionTable, &AlternativeStadium::GetCompetition,
                         &AlternativeStadium::SetCompetition),
            wxTRANSLATE("Competition")),
        Grid::Column(F::Picker("ASStadium", &Database::GetStadiumTable, &AlternativeStadium::GetStadium,
                         &AlternativeStadium::SetStadium),
            wxTRANSLATE("Stadium")),
    };
    Grid::Operations operations;
    operations.items =
        Grid::Operations::ListedByIndex(&Club::GetAlternativeStadiumCount, &Club::GetAlternativeStadiumAt);
    // The new row's record is returned so that the grid can tell what was added.
    operations.add = [](Club& club) { return club.AddAlternativeStadium(); };
    operations.remove = [](Club& club, AlternativeStadium* ground) { club.RemoveAlternativeStadium(ground); };
    // Columns and operations are moved into the grid, so neither local may be used after this.
    return std::make_unique<Grid>(
        std::make_unique<TablePanelGridHost>("AlternativeStadiums"), std::move(columns), std::move(operations));
}

} // namespace

ClubStadiumPanel::ClubStadiumPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubStadiumPanel", vex::Section::kClubStadium, StadiumFields())
{
    AddPart(AlternativeStadiumGrid());
}
