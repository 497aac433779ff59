#include "people/ManagerHOFTable.h"

#include "people/ActualPerson.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

ManagerHOFTable::ManagerHOFTable() : DatabaseTable<ManagerHOFRecord>(MakeTraits())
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
