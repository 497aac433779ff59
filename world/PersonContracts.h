#ifndef VEX_WORLD_PERSONCONTRACTS_H
#define VEX_WORLD_PERSONCONTRACTS_H

#include <wx/string.h>

#include <cstdint>

class ActualPerson;
class Nation;
class Person;
class Team;

// What the club and team records need of a person: its kind, names, club
// job and contract. Staff changes go through the person, whose own setters
// then file it in the team and club lists (Team::AddPerson and
// Team::RemovePerson), so that person and team stay in step.
namespace vex {

// The person as an actual person, or null (none, or a retired person).
ActualPerson* AsActualPerson(Person* person);
// Whether it has a non-player or a player part (the combined type counts
// for both).
bool IsNonPlayerPerson(const ActualPerson& person);
bool IsPlayerPerson(const ActualPerson& person);
uint8_t GetPersonClubJob(const ActualPerson& person);
void SetPersonClubJob(ActualPerson& person, uint8_t job);
void SetPersonContractedTeam(ActualPerson& person, Team* team);
void SetPersonContractedNation(ActualPerson& person, Nation* nation);
// The full display name; empty for none.
wxString GetPersonFullDisplayName(const Person* person);
// First and second name of an actual person; false, both emptied, for
// anyone else.
bool GetPersonNames(const Person* person, wxString& firstName, wxString& secondName);

} // namespace vex

#endif
