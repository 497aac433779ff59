/*
 * Sets up the history table as edited and linked, without a record type.
 */
#include "world/ClubHistoryTable.h"

#include "core/RecordTypes.h"

ClubHistoryTable::ClubHistoryTable()
    : DatabaseTable<ClubHistory>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}
