/*
 * Deletes starting injuries when the injury or person they refer to is removed.
 */
#include "people/StartingInjuryTable.h"

#include "core/RecordTypes.h"
#include "people/ActualPerson.h"
#include "people/PersonLinkTableOps.h"

StartingInjuryTable::StartingInjuryTable()
    : DatabaseTable<StartingInjury>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void StartingInjuryTable::RemoveInjury(const Injury* injury)
{
    // A null argument would otherwise match records whose injury is unset and delete them.
    if (injury == nullptr)
        return;
    // Runs from the end so that a removal does not shift entries still to be visited; an empty
    // table skips the loop.
    for (int32_t i = static_cast<int32_t>(GetCount()); i-- > 0;) {
        StartingInjury* record = GetAt(i);
        if (record == nullptr || record->GetInjury() != injury)
            continue;
        // Out of its person's list, then out of this table, whichever
        // Database holds it.
        Person* person = record->GetPerson();
        if (person != nullptr && person->IsActualPerson())
            person->AsActualPerson()->DetachStartingInjury(record);
        RemoveRecord(record);
    }
}

void StartingInjuryTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}
