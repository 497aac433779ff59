#include "panels/teams/TeamDetailsPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/SubRecordPart.h"
#include "world/Club.h"
#include "world/CompetitionTable.h"
#include "world/StadiumTable.h"
#include "world/TeamLabels.h"

#include <functional>

namespace {

using T = Team;

Club* ClubOf(Team& team)
{
    return TeamPanel::ClubOf(team);
}

// An Edit button of the club's names. Once the club's names are stored,
// the team takes the current-language one as its own; a cancelled dialog
// changes nothing at all.
template <class Get, class Set, class Copy>
Field<Team> ClubNameButton(const char* name, const char* title, Get get, Set set, Copy copy)
{
    Field<Team> field = Fields<Team>::EditButtonOf(name, title, &ClubOf, get, set);
    field.store = [store = field.store, copy](const Field<Team>::Change& change, Team& team) {
        if (!store(change, team))
            return false;
        std::invoke(copy, team);
        return true;
    };
    field.EnabledWhen([](const Team& team) {
        return Database::Get()->IsLoadAllLanguages() && TeamPanel::ClubOf(team) != nullptr;
    });
    return field;
}

FieldTable<Team> DetailsFields()
{
    using F = Fields<T>;
    return {
        F::UniqueId("UniqueID"),
        F::ShownText("Name", &T::GetDisplayName),
        F::ShownText("ShortName", &T::GetDisplayShortName),
        ClubNameButton("EditName", wxTRANSLATE("Edit Name"), &ClubLang::GetName, &ClubLang::SetName,
            [](T& team) { team.SetName(team.GetName()); }),
        ClubNameButton("EditShortName", wxTRANSLATE("Edit Short Name"), &ClubLang::GetShortName,
            &ClubLang::SetShortName, [](T& team) { team.SetShortName(team.GetShortName()); }),
        F::Choice("TeamType", vex::kTeamTypes, &T::GetTeamType, &T::SetTeamType),
        F::Spin("Reputation", &T::GetReputation, &T::SetReputation),
        F::Picker("Division", &Database::GetCompetitionTable, &T::GetDivision, &T::SetDivision),
        F::Picker("LastDivision", &Database::GetCompetitionTable, &T::GetLastDivision, &T::SetLastDivision),
        F::Spin("LastPosition", &T::GetLastPosition, &T::SetLastPosition),
        F::Picker("NextDivision", &Database::GetCompetitionTable, &T::GetNextDivision, &T::SetNextDivision),
        F::Picker("Stadium", &Database::GetStadiumTable, &T::GetStadium, &T::SetStadium),
    };
}

FieldTable<Club> AttendanceFields()
{
    using F = Fields<Club>;
    return {
        F::Spin("Attendance", &Club::GetAttendance, &Club::SetAttendance),
        F::Spin("MinimumAttendance", &Club::GetMinimumAttendance, &Club::SetMinimumAttendance),
        F::Spin("MaximumAttendance", &Club::GetMaximumAttendance, &Club::SetMaximumAttendance),
    };
}

} // namespace

TeamDetailsPanel::TeamDetailsPanel(wxWindow* parent)
    : TeamPanel(parent, "TeamDetailsPanel", vex::Section::kTeamDetails, DetailsFields())
{
    AddPart(SubRecord<Team, Club>(&ClubOf, AttendanceFields()));
    OwnValuesWhen([](const Team& team) { return ClubOf(team) != nullptr; });
}
