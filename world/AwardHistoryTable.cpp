/*
 * Sets up the history table as edited and linked, with no record type of its own, and passes each
 * removal on to the records, which decide what to clear.
 */
#include "world/AwardHistoryTable.h"

#include "core/RecordTypes.h"

AwardHistoryTable::AwardHistoryTable()
    : DatabaseTable<AwardHistory>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void AwardHistoryTable::RemovePerson(const Person* person)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        // An index may yield null, so each slot is tested.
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
