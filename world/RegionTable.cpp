#include "world/RegionTable.h"

RegionTable::RegionTable()
    : DatabaseTable<Region>(TableTraits(18, TableTraits::kNamed))
{
}
