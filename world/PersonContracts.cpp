/*
 * Gives the team and club code a few plain functions over persons, so that callers need only the
 * forward declarations in the header and not the person classes. The functions that take an
 * ActualPerson by reference need a real one; AsActualPerson gets it from a Person pointer, and its
 * result must be tested for null first.
 */
#include "world/PersonContracts.h"

#include "people/ActualPerson.h"

namespace vex {

ActualPerson* AsActualPerson(Person* person)
{
    return person != nullptr ? person->AsActualPerson() : nullptr;
}

bool IsNonPlayerPerson(const ActualPerson& person)
{
    return person.IsNonPlayer(true);
}

bool IsPlayerPerson(const ActualPerson& person)
{
    return person.IsPlayer(true);
}

uint8_t GetPersonClubJob(const ActualPerson& person)
{
    return person.GetClubJob();
}

void SetPersonClubJob(ActualPerson& person, uint8_t job)
{
    person.SetClubJob(job);
}

void SetPersonContractedTeam(ActualPerson& person, Team* team)
{
    person.SetContractedTeam(team);
}

void SetPersonContractedNation(ActualPerson& person, Nation* nation)
{
    person.SetContractedNation(nation);
}

wxString GetPersonFullDisplayName(const Person* person)
{
    wxString name;
    if (person != nullptr)
        person->GetFullDisplayName(name);
    return name;
}

bool GetPersonNames(const Person* person, wxString& firstName, wxString& secondName)
{
    const ActualPerson* actual = person != nullptr ? person->AsActualPerson() : nullptr;
    if (actual == nullptr) {
        // Cleared so that names left from an earlier call are not taken for this person's.
        firstName.clear();
        secondName.clear();
        return false;
    }
    firstName = actual->GetFirstName();
    secondName = actual->GetSecondName();
    return true;
}

} // namespace vex
