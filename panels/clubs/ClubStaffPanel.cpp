#include "panels/clubs/ClubStaffPanel.h"

#include "panels/binding/Fields.h"
#include "panels/people/PersonTypeFilter.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

namespace {

// Only a living person can be picked: anything else the picker holds is
// passed on as no one.
ActualPerson* Living(Person* person)
{
    return person != nullptr ? person->AsActualPerson() : nullptr;
}

FieldTable<Club> StaffFields()
{
    using F = Fields<Club>;
    const auto people = &Database::GetPersonTable;
    return {
        F::FilteredPicker(
            "Chairman", people, &MakeNonPlayerFilter,
            [](const Club& club) { return Living(club.GetChairman()); }, &Club::SetChairman),
        F::FilteredRecordList<ActualPerson>("BoardMembers", people, &MakeNonPlayerFilter,
            &Club::GetBoardMembers, &Club::AddBoardMember, &Club::RemoveBoardMember),
        F::FilteredPicker(
            "Manager", people, &MakeNonPlayerFilter,
            [](const Club& club) { return Living(club.GetManager()); }, &Club::SetManager),
        F::FilteredRecordList<ActualPerson>(
            "Coaches", people, &MakeNonPlayerFilter, &Club::GetCoaches, &Club::AddCoach, &Club::RemoveCoach),
        F::FilteredRecordList<ActualPerson>(
            "Scouts", people, &MakeNonPlayerFilter, &Club::GetScouts, &Club::AddScout, &Club::RemoveScout),
        F::FilteredRecordList<ActualPerson>("Physios", people, &MakeNonPlayerFilter, &Club::GetPhysios,
            &Club::AddPhysio, &Club::RemovePhysio),
        F::FilteredRecordList<ActualPerson>(
            "Players", people, &MakePlayerFilter, &Club::GetPlayers, &Club::AddPlayer, &Club::RemovePlayer),
    };
}

} // namespace

ClubStaffPanel::ClubStaffPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubStaffPanel", vex::Section::kClubStaffAndPlayers, StaffFields())
{
}
