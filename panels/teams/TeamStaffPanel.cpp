/*
 * Binds a team's manager, coaches and players to a picker and two lists, all drawing on the person
 * table through a player or non-player filter. Changes run through small functions that compare
 * the team before and after and report whether anything changed. A refresh follows each change.
 */
#include "panels/teams/TeamStaffPanel.h"

#include "panels/binding/Fields.h"
#include "panels/people/PersonTypeFilter.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

namespace {

// The staff operations answer whether the team's staff changed, so that
// a person refused, or one already listed, is no edit.
bool ChangeManager(Team& team, Person* person)
{
    // Picking the manager already in place gives false, and so does a person whom SetManager does
    // not take.
    Person* before = team.GetManager();
    team.SetManager(person);
    return team.GetManager() != before;
}

template <bool (Team::*Has)(const Person*) const, void (Team::*Add)(Person*)>
bool Join(Team& team, ActualPerson* person)
{
    // Must be read before the add, because afterwards an old member and a new one look the same. A
    // new person goes from false to true and counts as an edit; a refused one stays false, and one
    // listed before is ruled out by the first test.
    const bool listed = (team.*Has)(person);
    (team.*Add)(person);
    return !listed && (team.*Has)(person);
}

template <bool (Team::*Has)(const Person*) const, void (Team::*Remove)(Person*)>
bool Leave(Team& team, ActualPerson* person)
{
    // Read first, as the removal would wipe out the answer.
    const bool listed = (team.*Has)(person);
    (team.*Remove)(person);
    return listed;
}

FieldTable<Team> StaffFields()
{
    using F = Fields<Team>;
    return {
        F::FilteredPicker(
            "Manager", &Database::GetPersonTable, &MakeNonPlayerFilter, &Team::GetManager, &ChangeManager)
            .After(AfterChange::kRefresh),
        F::FilteredRecordList<ActualPerson>("Coaches", &Database::GetPersonTable, &MakeNonPlayerFilter,
            &Team::GetCoaches, &Join<&Team::HasCoach, &Team::AddCoach>,
            &Leave<&Team::HasCoach, &Team::RemoveCoach>)
            .After(AfterChange::kRefresh),
        F::FilteredRecordList<ActualPerson>(
            "Players", &Database::GetPersonTable, &MakePlayerFilter,
            [](const Team& team, DBRecordArray& records) { team.GetPlayers(records); },
            &Join<&Team::HasPlayer, &Team::AddPlayer>, &Leave<&Team::HasPlayer, &Team::RemovePlayer>)
            .After(AfterChange::kRefresh),
    };
}

} // namespace

TeamStaffPanel::TeamStaffPanel(wxWindow* parent)
    : TeamPanel(parent, "TeamStaffPanel", vex::Section::kTeamStaffAndPlayers, StaffFields())
{
}
