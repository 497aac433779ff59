/*
 * Takes on and releases a team's people by changing the person's club job and contract; the team's
 * own lists are not edited here. The Add methods and SetManager first check the kind of person,
 * then settle the job and the contract. The Remove methods end the contract only of someone the
 * team lists in that role. A person who fails the check is left unchanged.
 */
#include "world/Team.h"

#include "people/JobCodes.h"
#include "people/Person.h"
#include "world/PersonContracts.h"

// Giving a team its staff through the person's own job and contract, so
// that the person and the team stay in step.

namespace {

constexpr uint8_t kPlayerJob = 1;
constexpr uint8_t kCoachJob = 2;
constexpr uint8_t kPhysioJob = 12;
constexpr uint8_t kManagerJob = 16;

// Null both for someone who is not an ActualPerson and for a player, so the callers need a single
// test.
ActualPerson* AsNonPlayer(Person* person)
{
    ActualPerson* actual = vex::AsActualPerson(person);
    return actual != nullptr && vex::IsNonPlayerPerson(*actual) ? actual : nullptr;
}

} // namespace

// A new manager replaces the previous one, who leaves the team (or, for a
// national team, the nation).
void Team::DetachManager()
{
    ActualPerson* actual = vex::AsActualPerson(m_manager.Get());
    if (actual == nullptr)
        return;
    if (IsClubTeam())
        vex::SetPersonContractedTeam(*actual, nullptr);
    else
        vex::SetPersonContractedNation(*actual, nullptr);
}

void Team::SetManager(Person* person)
{
    if (ActualPerson* actual = AsNonPlayer(person)) {
        // The contract is made under the coach job, and the manager job follows once the
        // contracted team is this one; keep the three calls in this order.
        vex::SetPersonClubJob(*actual, kCoachJob);
        vex::SetPersonContractedTeam(*actual, this);
        vex::SetPersonClubJob(*actual, kManagerJob);
    }
}

void Team::AddCoach(Person* person)
{
    if (ActualPerson* actual = AsNonPlayer(person)) {
        // Someone who already holds a coaching job keeps it; others become kCoachJob before the
        // contract is made.
        if (!IsCoachingJob(vex::GetPersonClubJob(*actual)))
            vex::SetPersonClubJob(*actual, kCoachJob);
        vex::SetPersonContractedTeam(*actual, this);
    }
}

void Team::AddPhysio(Person* person)
{
    if (ActualPerson* actual = AsNonPlayer(person)) {
        vex::SetPersonClubJob(*actual, kPhysioJob);
        vex::SetPersonContractedTeam(*actual, this);
    }
}

void Team::AddPlayer(Person* person)
{
    ActualPerson* actual = vex::AsActualPerson(person);
    if (actual == nullptr || !vex::IsPlayerPerson(*actual))
        return;
    if (vex::GetPersonClubJob(*actual) != kPlayerJob)
        vex::SetPersonClubJob(*actual, kPlayerJob);
    vex::SetPersonContractedTeam(*actual, this);
}

namespace {

// Someone not listed keeps the contract, so a call for the wrong role changes nothing. The job
// itself is not reset.
void ReleaseIf(bool listed, Person* person)
{
    ActualPerson* actual = listed ? vex::AsActualPerson(person) : nullptr;
    if (actual != nullptr)
        vex::SetPersonContractedTeam(*actual, nullptr);
}

} // namespace

void Team::RemoveCoach(Person* person)
{
    ReleaseIf(HasCoach(person), person);
}

void Team::RemovePhysio(Person* person)
{
    ReleaseIf(HasPhysio(person), person);
}

void Team::RemovePlayer(Person* person)
{
    ReleaseIf(HasPlayer(person), person);
}
