/*
 * Assembles the panel from a field table, a coefficient group and a list with details. The table
 * goes to the base constructor and is bound to the club itself; the other two are added as parts
 * in the constructor body. The regional divisions are entries of their own, so their fields work
 * on the selected entry and not on the club.
 */
#include "panels/clubs/ClubCompetitionPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "panels/clubs/MainTeamSetter.h"
#include "panels/teams/CoefficientGroup.h"
#include "world/ClubRegionalDivision.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"

namespace {

// The seasons a club's coefficients are edited for.
constexpr size_t kCoefficientSeasons = 5;

// The main team's competitions: a club without teams keeps none.
FieldTable<Club> TeamCompetitionFields()
{
    using F = Fields<Club>;
    const auto competitions = &Database::GetCompetitionTable;
    // Values are read straight from the club's getters, but each change goes through
    // MainTeamSetter, because the club only forwards these values to its main team. A new field of
    // the main team needs the same wrapper.
    return {
        F::Picker("Division", competitions, &Club::GetDivision, MainTeamSetter(&Club::SetDivision)),
        F::Picker("LastDivision", competitions, &Club::GetLastDivision, MainTeamSetter(&Club::SetLastDivision)),
        F::Spin("LastPosition", &Club::GetLastPosition, MainTeamSetter(&Club::SetLastPosition)),
        F::Picker("NextDivision", competitions, &Club::GetNextDivision, MainTeamSetter(&Club::SetNextDivision)),
        F::Picker(
            "OtherDivision", competitions, &Club::GetOtherDivision, MainTeamSetter(&Club::SetOtherDivision)),
        F::Picker(
            "ContinentalCup", competitions, &Club::GetContinentalCup, MainTeamSetter(&Club::SetContinentalCup)),
        F::Spin("ContinentalSeeding", &Club::GetContinentalSeeding, MainTeamSetter(&Club::SetContinentalSeeding)),
    };
}

std::unique_ptr<PanelPart<Club>> RegionalDivisions()
{
    using Entry = ClubRegionalDivision;
    using F = Fields<Entry>;
    // These setters belong to the entry, so they need no MainTeamSetter.
    FieldTable<Entry> details = {
        F::Spin("RegionalLevel", &Entry::GetRegionalLevel, &Entry::SetRegionalLevel),
        F::Picker("RegionalDivision", &Database::GetCompetitionTable, &Entry::GetDivision, &Entry::SetDivision),
    };
    ListDetail<Club, Entry>::Operations operations;
    operations.list = [](Club& club, PropertiedArray& entries) { club.GetRegionalDivisions(entries); };
    operations.add = [](Club& club) { return club.AddRegionalDivision(); };
    // Entries are added and removed through the club, which keeps the list; the part only passes
    // on the pointer.
    operations.remove = [](Club& club, Entry* entry) { club.RemoveRegionalDivision(entry); };
    operations.recordOf = [](Entry& entry) -> DatabaseRecord* { return entry.GetDivision(); };
    // Changing the level or the division fills the list again, so its rows follow the edited
    // entry.
    return std::make_unique<ListDetail<Club, Entry>>(std::move(details), std::move(operations),
        ListDetailForm().Names("DivisionList", "AddDivision", "DeleteDivision").RefillAfterChange());
}

} // namespace

ClubCompetitionPanel::ClubCompetitionPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubCompetitionPanel", vex::Section::kClubCompetitions, TeamCompetitionFields())
{
    AddPart(CoefficientGroup<Club>(kCoefficientSeasons));
    AddPart(RegionalDivisions());
}
