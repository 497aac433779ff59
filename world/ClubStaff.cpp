#include "world/Club.h"

#include "people/JobCodes.h"
#include "people/Person.h"
#include "world/OptionalList.h"
#include "world/PersonArray.h"
#include "world/PersonContracts.h"
#include "world/Team.h"

// The club's own staff (chairman, board members, scouts) and its manager,
// set through the person's club job and its contract with the main team:
// moving the person into the team makes the team call AddStaff, which
// files the person here.

namespace {

constexpr uint8_t kCoachJob = 2;
constexpr uint8_t kManagerJob = 16;

ActualPerson* AsNonPlayer(Person* person)
{
    ActualPerson* actual = vex::AsActualPerson(person);
    return actual != nullptr && vex::IsNonPlayerPerson(*actual) ? actual : nullptr;
}

void Release(Person* person)
{
    if (ActualPerson* actual = vex::AsActualPerson(person))
        vex::SetPersonContractedTeam(*actual, nullptr);
}

} // namespace

void Club::AddStaff(Person* person, uint8_t job)
{
    if (person == nullptr)
        return;
    if (IsChairmanJob(job)) {
        if (m_chairman.Get() != person)
            Release(m_chairman.Get());
        m_chairman = person;
    } else if (IsDirectorJob(job)) {
        vex::EnsureList(m_boardMembers).Add(person);
    } else if (IsScoutJob(job)) {
        vex::EnsureList(m_scouts).Add(person);
    }
    TeamContainer::AddStaff(person, job);
}

// The main team for a staff member, or null when the club has none: a club
// without teams cannot take staff, and must not release anyone from the
// club it is contracted to.
Team* Club::StaffTeamFor(Person* person) const
{
    return AsNonPlayer(person) != nullptr ? GetMainTeam() : nullptr;
}

void Club::SetChairman(Person* person)
{
    // The chairman of a club without teams is contracted elsewhere, if at
    // all: releasing it would take it from that club.
    if (GetMainTeam() == nullptr)
        return;
    if (person == nullptr) {
        Release(m_chairman.Get());
        return;
    }
    if (Team* team = StaffTeamFor(person)) {
        ActualPerson* actual = vex::AsActualPerson(person);
        vex::SetPersonClubJob(*actual, kCoachJob);
        vex::SetPersonContractedTeam(*actual, team);
        vex::SetPersonClubJob(*actual, kChairmanJob);
    }
}

void Club::SetManager(Person* person)
{
    if (person == nullptr) {
        Release(GetManager());
        return;
    }
    if (Team* team = StaffTeamFor(person)) {
        ActualPerson* actual = vex::AsActualPerson(person);
        vex::SetPersonClubJob(*actual, kCoachJob);
        vex::SetPersonContractedTeam(*actual, team);
        vex::SetPersonClubJob(*actual, kManagerJob);
    }
}

void Club::AddBoardMember(Person* person)
{
    if (Team* team = StaffTeamFor(person)) {
        ActualPerson* actual = vex::AsActualPerson(person);
        if (!IsDirectorJob(vex::GetPersonClubJob(*actual)))
            vex::SetPersonClubJob(*actual, kDirectorJob);
        vex::SetPersonContractedTeam(*actual, team);
    }
}

void Club::AddScout(Person* person)
{
    if (Team* team = StaffTeamFor(person)) {
        ActualPerson* actual = vex::AsActualPerson(person);
        vex::SetPersonClubJob(*actual, kScoutJob);
        vex::SetPersonContractedTeam(*actual, team);
    }
}

void Club::RemoveBoardMember(Person* person)
{
    if (person != nullptr && GetMainTeam() != nullptr && HasBoardMember(person))
        Release(person);
}

void Club::RemoveScout(Person* person)
{
    if (person != nullptr && GetMainTeam() != nullptr && HasScout(person))
        Release(person);
}
