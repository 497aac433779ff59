#include "world/AwardHistoryTable.h"

AwardHistoryTable::AwardHistoryTable()
    : DatabaseTable<AwardHistory>(TableTraits(0, TableTraits::kEdited | TableTraits::kLinked))
{
}

void AwardHistoryTable::RemovePerson(const Person* person)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (AwardHistory* history = GetAt(static_cast<int32_t>(i)))
            history->RemovePerson(person);
    }
}

void AwardHistoryTable::RemoveClub(const Club* club)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (AwardHistory* history = GetAt(static_cast<int32_t>(i)))
            history->RemoveClub(club);
    }
}
