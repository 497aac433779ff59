#include "panels/teams/TeamStaffPanel.h"

#include "panels/binding/Fields.h"
#include "panels/people/PersonTypeFilter.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

namespace {

using T = Team;

// The staff operations answer whether the team's staff changed, so that
// a person refused, or one already listed, is no edit.
bool ChangeManager(T& team, Person* person)
{
    Person* before = team.GetManager();
    team.SetManager(person);
    return team.GetManager() != before;
}

template <bool (T::*Has)(const Person*) const, void (T::*Add)(Person*)> bool Join(T& team, ActualPerson* person)
{
    const bool listed = (team.*Has)(person);
    (team.*Add)(person);
    return !listed && (team.*Has)(person);
}

template <bool (T::*Has)(const Person*) const, void (T::*Remove)(Person*)> bool Leave(T& team, ActualPerson* person)
{
    const bool listed = (team.*Has)(person);
    (team.*Remove)(person);
    return listed;
}

FieldTable<Team> StaffFields()
{
    using F = Fields<T>;
    return {
        F::FilteredPicker(
            "Manager", &Database::GetPersonTable, &MakeNonPlayerFilter, &T::GetManager, &ChangeManager)
            .After(AfterChange::kRefresh),
        F::FilteredRecordList<ActualPerson>("Coaches", &Database::GetPersonTable, &MakeNonPlayerFilter,
            &T::GetCoaches, &Join<&T::HasCoach, &T::AddCoach>, &Leave<&T::HasCoach, &T::RemoveCoach>)
            .After(AfterChange::kRefresh),
        F::FilteredRecordList<ActualPerson>(
            "Players", &Database::GetPersonTable, &MakePlayerFilter,
            [](const T& team, DBRecordArray& records) { team.GetPlayers(records); },
            &Join<&T::HasPlayer, &T::AddPlayer>, &Leave<&T::HasPlayer, &T::RemovePlayer>)
            .After(AfterChange::kRefresh),
    };
}

} // namespace

TeamStaffPanel::TeamStaffPanel(wxWindow* parent)
    : TeamPanel(parent, "TeamStaffPanel", vex::Section::kTeamStaffAndPlayers, StaffFields())
{
}
