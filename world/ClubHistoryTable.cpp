#include "world/ClubHistoryTable.h"

ClubHistoryTable::ClubHistoryTable()
    : DatabaseTable<ClubHistory>(TableTraits(0, TableTraits::kEdited | TableTraits::kLinked))
{
}
