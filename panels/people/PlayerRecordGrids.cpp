/*
 * Builds two grids, one with a row for each starting injury and one with a row for each ban. Both
 * functions take the same steps: describe the columns, fill in the operations that work through
 * the person, then move both into a RowGrid with its scrolled host. Projected wraps the finished
 * grid with AsPlayer, which yields null for a person without the player side. The caller receives
 * the part as a unique_ptr and so owns it.
 */
#include "panels/people/PlayerRecordGrids.h"

#include "panels/binding/Fields.h"
#include "panels/binding/RowGrid.h"
#include "panels/binding/ScrolledGridHost.h"
#include "panels/binding/SubRecordPart.h"
#include "panels/people/PersonPanel.h"
#include "people/StartingInjury.h"
#include "world/Ban.h"
#include "world/BanLabels.h"
#include "world/InjuryTable.h"

std::unique_ptr<PanelPart<ActualPerson>> MakeStartingInjuryGrid()
{
    using Grid = RowGrid<ActualPerson, StartingInjury>;
    using F = Fields<StartingInjury>;
    // The two check columns set no width and keep the column's default. Severity is a signed value
    // here: its range runs from -30 to 30, with 0 in the middle.
    std::vector<Grid::Column> columns = {
        Grid::Column(F::Picker("Injury", &Database::GetInjuryTable, &StartingInjury::GetInjury,
                         &StartingInjury::SetInjury),
            wxTRANSLATE("Injury"))
            .Width(120),
        Grid::Column(F::Date("InjuryStartDate", &StartingInjury::GetStartDate, &StartingInjury::SetStartDate),
            wxTRANSLATE("Start Date"))
            .Width(95),
        Grid::Column(F::Date("InjuryEndDate", &StartingInjury::GetEndDate, &StartingInjury::SetEndDate),
            wxTRANSLATE("End Date"))
            .Width(95),
        Grid::Column(F::Check("InjuryFuture", &StartingInjury::IsFuture, &StartingInjury::SetFuture),
            wxTRANSLATE("Future")),
        Grid::Column(F::Check("InjuryPermanent", &StartingInjury::IsPermanent, &StartingInjury::SetPermanent),
            wxTRANSLATE("Permanent")),
        Grid::Column(F::Spin("InjurySeverity", &StartingInjury::GetSeverity, &StartingInjury::SetSeverity),
            wxTRANSLATE("Severity"))
            .Range(-30, 30)
            .Width(50),
    };
    Grid::Operations operations;
    operations.items =
        Grid::Operations::ListedByIndex(&ActualPerson::GetStartingInjuryCount, &ActualPerson::GetStartingInjuryAt);
    operations.add = [](ActualPerson& person) { return person.AddStartingInjury(); };
    operations.remove = [](ActualPerson& person, StartingInjury* injury) { person.DeleteStartingInjury(injury); };
    // The injuries are listed on the person, not on the Player object, so the projection goes from
    // ActualPerson to ActualPerson and serves only as a gate.
    return Projected<ActualPerson, ActualPerson>(&PersonPanel::AsPlayer,
        std::make_unique<Grid>(std::make_unique<ScrolledGridHost>("InjuriesScrolledWindow", "AddInjury", "DeleteInjury",
                                   "InjurySelected%i"),
            std::move(columns), std::move(operations)));
}

std::unique_ptr<PanelPart<ActualPerson>> MakeBanGrid()
{
    using Grid = RowGrid<ActualPerson, Ban>;
    using F = Fields<Ban>;
    // The range of the match count includes -1, and Invalid names that same value, so -1 stands
    // apart from real counts: 0 is still a number of matches, and 127 is the highest.
    std::vector<Grid::Column> columns = {
        Grid::Column(F::IndexChoice("BanType", vex::kBanTypes, &Ban::GetBanType, &Ban::SetBanType),
            wxTRANSLATE("Ban Type"))
            .Width(120),
        Grid::Column(F::Date("BanEndDate", &Ban::GetEndDate, &Ban::SetEndDate), wxTRANSLATE("End Date")).Width(120),
        Grid::Column(F::SpinPanel("BanNumberMatches", &Ban::GetNumberOfMatches, &Ban::SetNumberOfMatches),
            wxTRANSLATE("Number Matches"))
            .Range(-1, 127)
            .Invalid(-1)
            .Width(110),
    };
    Grid::Operations operations;
    operations.items = Grid::Operations::ListedByIndex(&ActualPerson::GetBanCount, &ActualPerson::GetBanAt);
    operations.add = [](ActualPerson& person) { return person.AddBan(); };
    // The grid passes the ban itself, so deleting does not depend on the position of its row.
    operations.remove = [](ActualPerson& person, Ban* ban) { person.DeleteBan(ban); };
    return Projected<ActualPerson, ActualPerson>(&PersonPanel::AsPlayer,
        std::make_unique<Grid>(
            std::make_unique<ScrolledGridHost>("BansScrolledWindow", "AddBan", "DeleteBan", "BanSelected%i"),
            std::move(columns), std::move(operations)));
}
