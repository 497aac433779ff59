/*
 * Sets up the debt table as edited and linked, without a record type.
 */
#include "world/ClubDebtTable.h"

#include "core/RecordTypes.h"

ClubDebtTable::ClubDebtTable()
    : DatabaseTable<ClubDebt>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}
