#include "people/MonthlyInstallmentsTable.h"

#include "world/Club.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

MonthlyInstallmentsTable::MonthlyInstallmentsTable() : DatabaseTable<MonthlyInstallments>(MakeTraits())
{
}

void MonthlyInstallmentsTable::Discard(MonthlyInstallments* record)
{
    if (Club* first = record->GetFirstClub())
        first->RemoveMonthlyInstallments(record);
    if (Club* second = record->GetSecondClub())
        second->RemoveMonthlyInstallments(record);
    RemoveRecord(record);
}

void MonthlyInstallmentsTable::RemovePerson(const Person* person)
{
    if (person == nullptr)
        return;
    for (int32_t i = static_cast<int32_t>(GetCount()); i-- > 0;) {
        MonthlyInstallments* record = GetAt(i);
        if (record != nullptr && record->GetPerson() == person)
            Discard(record);
    }
}

void MonthlyInstallmentsTable::RemoveClub(const Club* club)
{
    if (club == nullptr)
        return;
    for (int32_t i = static_cast<int32_t>(GetCount()); i-- > 0;) {
        MonthlyInstallments* record = GetAt(i);
        if (record != nullptr && (record->GetFirstClub() == club || record->GetSecondClub() == club))
            Discard(record);
    }
}
