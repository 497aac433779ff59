#include "world/PersonContracts.h"

#include "people/ActualPerson.h"

// The person records do not yet carry club jobs, contracts or names: until
// they do, a person has no club job, no contract changes and no names.

namespace vex {

ActualPerson* AsActualPerson(Person* person)
{
    return dynamic_cast<ActualPerson*>(person);
}

bool IsNonPlayerPerson(const ActualPerson& person)
{
    return person.GetPersonType() == 1 || person.GetPersonType() == 3;
}

bool IsPlayerPerson(const ActualPerson& person)
{
    return person.GetPersonType() == 2 || person.GetPersonType() == 3;
}

uint8_t GetPersonClubJob(const ActualPerson&)
{
    return 0;
}

void SetPersonClubJob(ActualPerson&, uint8_t)
{
}

void SetPersonContractedTeam(ActualPerson&, Team*)
{
}

void SetPersonContractedNation(ActualPerson&, Nation*)
{
}

wxString GetPersonFullDisplayName(const Person*)
{
    return wxString();
}

bool GetPersonNames(const Person*, wxString& firstName, wxString& secondName)
{
    firstName.clear();
    secondName.clear();
    return false;
}

} // namespace vex
