/*
 * Builds the table for continents with the named trait alone.
 */
#include "world/ContinentTable.h"

#include "core/RecordTypes.h"

ContinentTable::ContinentTable()
    : DatabaseTable<Continent>(TableTraits(vex::RecordType::kContinent, TableTraits::kNamed))
{
}
