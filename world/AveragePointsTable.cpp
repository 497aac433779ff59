/*
 * Configures the table through its traits alone: no record type, plus three behaviour flags.
 */
#include "world/AveragePointsTable.h"

#include "core/RecordTypes.h"

AveragePointsTable::AveragePointsTable()
    : DatabaseTable<AveragePoints>(
        TableTraits(vex::RecordType::kNone, TableTraits::kEditorRemoves | TableTraits::kRenumberBeforeSave | TableTraits::kLinked))
{
}
