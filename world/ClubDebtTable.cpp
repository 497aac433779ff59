#include "world/ClubDebtTable.h"

ClubDebtTable::ClubDebtTable()
    : DatabaseTable<ClubDebt>(TableTraits(0, TableTraits::kEdited | TableTraits::kLinked))
{
}
