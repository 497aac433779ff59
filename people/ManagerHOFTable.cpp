/*
 * Keeps hall of fame records when the person or team they point at is deleted: both removal
 * methods walk the whole table and clear links instead of deleting records. RemovePerson has to
 * run while the person still has its names, because it copies them.
 */
#include "people/ManagerHOFTable.h"

#include "core/RecordTypes.h"
#include "people/ActualPerson.h"

ManagerHOFTable::ManagerHOFTable()
    : DatabaseTable<ManagerHOFRecord>(TableTraits(vex::RecordType::kNone, TableTraits::kRenumberBeforeSave | TableTraits::kLinked))
{
}

void ManagerHOFTable::RemovePerson(const Person* person)
{
    if (person == nullptr)
        return;
    const ActualPerson* actual = person->IsActualPerson() ? person->AsActualPerson() : nullptr;
    for (uint32_t i = 0, count = GetCount(); i < count; ++i) {
        ManagerHOFRecord* record = GetAt(static_cast<int32_t>(i));
        if (record == nullptr || record->GetPerson() != person)
            continue;
        // For a person of another kind the stored names stay as they were and only the link goes.
        if (actual != nullptr)
            record->SetNames(actual->GetFirstName(), actual->GetSecondName(), actual->GetCommonName());
        record->SetPerson(nullptr);
    }
}

void ManagerHOFTable::RemoveTeam(const Team* team)
{
    if (team == nullptr)
        return;
    for (uint32_t i = 0, count = GetCount(); i < count; ++i) {
        ManagerHOFRecord* record = GetAt(static_cast<int32_t>(i));
        if (record != nullptr && record->GetTeam() == team)
            record->SetTeam(nullptr);
    }
}
