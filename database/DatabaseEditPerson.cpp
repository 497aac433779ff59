#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransferTable.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonLinkTableOps.h"
#include "people/PersonTable.h"
#include "people/RetiredPerson.h"
#include "people/RetirementTable.h"
#include "people/StartingInjuryTable.h"
#include "world/AwardHistoryTable.h"
#include "world/BanTable.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/NationTable.h"
#include "world/TeamTable.h"

// Deleting and creating people.

namespace {

void RemoveLanguageLinksOf(PersonLanguageTable& table, const Person* person)
{
    for (size_t i = table.GetCount(); i-- > 0;) {
        const PersonLanguageLink* link = table.GetAt(i);
        if (link != nullptr && link->GetPerson() == person)
            table.RemoveAt(i);
    }
}

} // namespace

// Every record that names the person lets go of it before the person goes.
// The person's own detaching removes the link records it knows of; the
// sweep after it removes the rest (records of a retired person, records a
// file held twice, records whose values look empty), so that none is left
// naming a deleted person.
void Database::DeletePerson(Person* person)
{
    if (person == nullptr)
        return;
    AnnounceDelete(person);
    m_people->RemovePerson(person);
    m_awardHistories->RemovePerson(person);
    m_monthlyInstallments->RemovePerson(person);
    m_clubRecords->RemovePerson(person);
    m_clubs->RemovePerson(person);
    m_nations->RemovePerson(person);
    m_hallOfFame->RemovePerson(person);
    if (ActualPerson* actual = person->AsActualPerson()) {
        m_teams->RemovePerson(actual);
        actual->ClearAllLinks();
    }
    m_loans->RemovePerson(person);
    m_futureTransfers->RemovePerson(person);
    m_confidence->RemovePerson(person);
    m_retirements->RemovePerson(person);
    m_startingInjuries->RemovePerson(person);
    vex::RemoveRecordsOfPerson(*m_bans, person);
    RemoveLanguageLinksOf(*m_personLanguages, person);
    m_people->RemoveRecord(person);
}

ActualPerson* Database::CreatePerson()
{
    ActualPerson* person = new ActualPerson(ActualPerson::kPlayer);
    if (!person->CreateNew()) {
        // The parts' records are already in their tables.
        person->ClearAllLinks();
        delete person;
        return nullptr;
    }
    m_people->AddRecord(person);
    return person;
}

RetiredPerson* Database::CreateRetiredPerson()
{
    RetiredPerson* person = new RetiredPerson;
    if (!person->CreateNew()) {
        delete person;
        return nullptr;
    }
    m_people->AddRecord(person);
    return person;
}
