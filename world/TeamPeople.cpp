/*
 * Keeps a team's manager, physios, players and coaches in step with the container that owns it.
 * AddPerson files a person by job code and RemovePerson takes the person out again; both then pass
 * the change on to the owner, if there is one. The lists may be null, which the reading methods
 * treat as empty.
 */
#include "world/Team.h"

#include "core/DBRecordArray.h"
#include "people/JobCodes.h"
#include "people/Person.h"
#include "world/OptionalList.h"
#include "world/PersonArray.h"
#include "world/PlayerArray.h"
#include "world/TeamContainer.h"

// The people of a team: its manager, physios, players and coaches.

namespace {

// Every occurrence: a person listed twice in a file must not stay behind.
template <class List> void RemoveEvery(List* list, const Person* person)
{
    if (list == nullptr)
        return;
    // Index answers a negative value once the person is no longer listed, which ends the loop.
    while (list->Index(person) >= 0)
        list->Remove(person);
}

template <class List> void AppendTo(const List* list, DBRecordArray& records)
{
    if (list == nullptr)
        return;
    for (size_t i = 0; i < list->GetCount(); ++i)
        records.Add(list->GetAt(i));
}

} // namespace

void Team::AddPerson(Person* person, uint8_t job)
{
    if (person == nullptr)
        return;
    // The job tests are separate and not an else chain, so a code that passes several of them
    // files the person in several places.
    if (IsManagerJob(job)) {
        // The old manager is detached before the field is overwritten; setting the same person
        // again detaches nobody.
        if (m_manager.Get() != person)
            DetachManager();
        m_manager = person;
    }
    if (IsPhysioJob(job))
        vex::EnsureList(m_physios).Add(person);
    if (IsPlayerJob(job) || IsPlayerStaffJob(job))
        vex::EnsureList(m_players).Add(person);
    if (IsCoachingJob(job))
        vex::EnsureList(m_coaches).Add(person);
    if (TeamContainer* owner = m_owner.Get())
        owner->AddStaff(person, job);
}

void Team::RemovePerson(Person* person)
{
    if (person == nullptr)
        return;
    if (m_manager.Get() == person)
        m_manager = nullptr;
    if (m_secondPerson.Get() == person)
        m_secondPerson = nullptr;
    RemoveEvery(m_physios, person);
    RemoveEvery(m_players, person);
    RemoveEvery(m_coaches, person);
    if (TeamContainer* owner = m_owner.Get())
        owner->RemovePerson(person, false);
}

size_t Team::GetPlayers(DBRecordArray& records) const
{
    // Records are appended, so the result is the growth: going from 3 records to 23 answers 20.
    const size_t before = records.GetCount();
    AppendTo(m_players, records);
    return records.GetCount() - before;
}

void Team::GetPhysios(DBRecordArray& records) const
{
    AppendTo(m_physios, records);
}

void Team::GetCoaches(DBRecordArray& records) const
{
    AppendTo(m_coaches, records);
}

bool Team::HasPlayer(const Person* person) const
{
    return m_players != nullptr && m_players->Index(person) >= 0;
}

bool Team::HasPhysio(const Person* person) const
{
    return m_physios != nullptr && m_physios->Index(person) >= 0;
}

bool Team::HasCoach(const Person* person) const
{
    return m_coaches != nullptr && m_coaches->Index(person) >= 0;
}
