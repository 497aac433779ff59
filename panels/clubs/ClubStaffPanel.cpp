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

// The staff operations answer whether the club's staff changed, so that a
// person the club refuses (a player as a scout, anyone for a club without
// teams), or one already in that place, is no edit.
template <Person* (Club::*Get)() const, void (Club::*Set)(Person*)> bool Appoint(Club& club, Person* person)
{
    Person* before = (club.*Get)();
    (club.*Set)(person);
    return (club.*Get)() != before;
}

// A person's place on the staff is the club job and the team of the
// contract: the club changes both, or neither.
template <void (Club::*Change)(Person*)> bool Moved(Club& club, ActualPerson* person)
{
    const uint8_t job = person->GetClubJob();
    const Team* team = person->GetContractedTeam();
    (club.*Change)(person);
    return person->GetClubJob() != job || person->GetContractedTeam() != team;
}

FieldTable<Club> StaffFields()
{
    using F = Fields<Club>;
    const auto people = &Database::GetPersonTable;
    return {
        F::FilteredPicker(
            "Chairman", people, &MakeNonPlayerFilter,
            [](const Club& club) { return Living(club.GetChairman()); },
            &Appoint<&Club::GetChairman, &Club::SetChairman>),
        F::FilteredRecordList<ActualPerson>("BoardMembers", people, &MakeNonPlayerFilter,
            &Club::GetBoardMembers, &Moved<&Club::AddBoardMember>, &Moved<&Club::RemoveBoardMember>),
        F::FilteredPicker(
            "Manager", people, &MakeNonPlayerFilter,
            [](const Club& club) { return Living(club.GetManager()); },
            &Appoint<&Club::GetManager, &Club::SetManager>),
        F::FilteredRecordList<ActualPerson>("Coaches", people, &MakeNonPlayerFilter, &Club::GetCoaches,
            &Moved<&Club::AddCoach>, &Moved<&Club::RemoveCoach>),
        F::FilteredRecordList<ActualPerson>("Scouts", people, &MakeNonPlayerFilter, &Club::GetScouts,
            &Moved<&Club::AddScout>, &Moved<&Club::RemoveScout>),
        F::FilteredRecordList<ActualPerson>("Physios", people, &MakeNonPlayerFilter, &Club::GetPhysios,
            &Moved<&Club::AddPhysio>, &Moved<&Club::RemovePhysio>),
        F::FilteredRecordList<ActualPerson>("Players", people, &MakePlayerFilter, &Club::GetPlayers,
            &Moved<&Club::AddPlayer>, &Moved<&Club::RemovePlayer>),
    };
}

} // namespace

ClubStaffPanel::ClubStaffPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubStaffPanel", vex::Section::kClubStaffAndPlayers, StaffFields())
{
}
