/*
 * Sets up the LocalRegion table with the named and linked traits.
 */
#include "world/LocalRegionTable.h"

#include "core/RecordTypes.h"

LocalRegionTable::LocalRegionTable()
    : DatabaseTable<LocalRegion>(TableTraits(vex::RecordType::kLocalRegion, TableTraits::kNamed | TableTraits::kLinked))
{
}
