#include "panels/clubs/ClubStaffPanel.h"

#include "filters/PersonTypeRule.h"
#include "panels/binding/Fields.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

namespace {

// The person types a search offers: the bits a person's type must have.
constexpr int32_t kNonPlayerType = 1;
constexpr int32_t kPlayerType = 2;

Filter NonPlayers()
{
    Filter filter;
    filter.AddRule(new PersonTypeRule(kNonPlayerType, true));
    return filter;
}

Filter Players()
{
    Filter filter;
    filter.AddRule(new PersonTypeRule(kPlayerType, true));
    return filter;
}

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
        F::FilteredPicker("Chairman", people, &NonPlayers, [](const Club& club) { return Living(club.GetChairman()); },
            &Club::SetChairman),
        F::FilteredRecordList<ActualPerson>(
            "BoardMembers", people, &NonPlayers, &Club::GetBoardMembers, &Club::AddBoardMember, &Club::RemoveBoardMember),
        F::FilteredPicker("Manager", people, &NonPlayers, [](const Club& club) { return Living(club.GetManager()); },
            &Club::SetManager),
        F::FilteredRecordList<ActualPerson>(
            "Coaches", people, &NonPlayers, &Club::GetCoaches, &Club::AddCoach, &Club::RemoveCoach),
        F::FilteredRecordList<ActualPerson>(
            "Scouts", people, &NonPlayers, &Club::GetScouts, &Club::AddScout, &Club::RemoveScout),
        F::FilteredRecordList<ActualPerson>(
            "Physios", people, &NonPlayers, &Club::GetPhysios, &Club::AddPhysio, &Club::RemovePhysio),
        F::FilteredRecordList<ActualPerson>(
            "Players", people, &Players, &Club::GetPlayers, &Club::AddPlayer, &Club::RemovePlayer),
    };
}

} // namespace

ClubStaffPanel::ClubStaffPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubStaffPanel", vex::Section::kClubStaffAndPlayers, StaffFields())
{
}
