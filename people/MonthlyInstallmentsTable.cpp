/*
 * Takes installment records out of the table when a person or club goes away. Both removals scan
 * the whole table and hand each match to one helper, which detaches the record from its clubs
 * before the table gives it up.
 */
#include "people/MonthlyInstallmentsTable.h"

#include "core/RecordTypes.h"
#include "world/Club.h"

MonthlyInstallmentsTable::MonthlyInstallmentsTable()
    : DatabaseTable<MonthlyInstallments>(
        TableTraits(vex::RecordType::kNone, TableTraits::kEditorRemoves | TableTraits::kRenumberBeforeSave | TableTraits::kLinked))
{
}

void MonthlyInstallmentsTable::Discard(MonthlyInstallments* record)
{
    // The clubs are reached through the record, so they must drop it before RemoveRecord deletes
    // it.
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
    // Counts down from the last index because Discard shortens the table during the scan; an empty
    // table skips the loop.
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
