/*
 * Sets up the region table with its record type and named trait.
 */
#include "world/RegionTable.h"

#include "core/RecordTypes.h"

RegionTable::RegionTable()
    : DatabaseTable<Region>(TableTraits(vex::RecordType::kRegion, TableTraits::kNamed))
{
}
