/*
 * Edits a team together with the club behind it. Type, reputation, divisions and stadium are bound
 * to the team itself, while names and attendance are written to the club that ClubOf finds. The
 * name buttons store in the club first and then copy the result to the team; the attendance
 * figures have a table over Club, attached as a sub-record part.
 */
#include "panels/teams/TeamDetailsPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/SubRecordPart.h"
#include "world/Club.h"
#include "world/CompetitionTable.h"
#include "world/StadiumTable.h"
#include "world/TeamLabels.h"

#include <functional>

namespace {

// Gives EditButtonOf the lookup with a Team& parameter, while the rule for finding the club stays
// in TeamPanel alone.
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
    // The capture copies the button's own store function before the field is given this wrapper,
    // so the inner call reaches the original and not the wrapper again.
    field.store = [store = field.store, copy](const Field<Team>::Change& change, Team& team) {
        if (!store(change, team))
            return false;
        // Has to follow a successful store, since it reads back the name that the store has just
        // changed.
        std::invoke(copy, team);
        return true;
    };
    // The dialog edits the names in every language, so it needs all languages loaded as well as a
    // club to write to.
    field.EnabledWhen([](const Team& team) {
        return Database::Get()->IsLoadAllLanguages() && TeamPanel::ClubOf(team) != nullptr;
    });
    return field;
}

FieldTable<Team> DetailsFields()
{
    using F = Fields<Team>;
    return {
        F::UniqueId("UniqueID"),
        F::ShownText("Name", &Team::GetDisplayName),
        F::ShownText("ShortName", &Team::GetDisplayShortName),
        ClubNameButton("EditName", wxTRANSLATE("Edit Name"), &ClubLang::GetName, &ClubLang::SetName,
            [](Team& team) { team.SetName(team.GetName()); }),
        ClubNameButton("EditShortName", wxTRANSLATE("Edit Short Name"), &ClubLang::GetShortName,
            &ClubLang::SetShortName, [](Team& team) { team.SetShortName(team.GetShortName()); }),
        F::Choice("TeamType", vex::kTeamTypes, &Team::GetTeamType, &Team::SetTeamType),
        F::Spin("Reputation", &Team::GetReputation, &Team::SetReputation),
        F::Picker("Division", &Database::GetCompetitionTable, &Team::GetDivision, &Team::SetDivision),
        F::Picker(
            "LastDivision", &Database::GetCompetitionTable, &Team::GetLastDivision, &Team::SetLastDivision),
        F::Spin("LastPosition", &Team::GetLastPosition, &Team::SetLastPosition),
        F::Picker(
            "NextDivision", &Database::GetCompetitionTable, &Team::GetNextDivision, &Team::SetNextDivision),
        F::Picker("Stadium", &Database::GetStadiumTable, &Team::GetStadium, &Team::SetStadium),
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
    // Inside the constructor ClubOf means TeamPanel's static member, not the function above,
    // because class scope is searched first.
    AddPart(SubRecord<Team, Club>(&ClubOf, AttendanceFields()));
    OwnValuesWhen([](const Team& team) { return ClubOf(team) != nullptr; });
}
