#include "world/AveragePointsTable.h"

AveragePointsTable::AveragePointsTable()
    : DatabaseTable<AveragePoints>(
        TableTraits(0, TableTraits::kEditorRemoves | TableTraits::kRenumberBeforeSave | TableTraits::kLinked))
{
}
