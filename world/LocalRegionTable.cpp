#include "world/LocalRegionTable.h"

LocalRegionTable::LocalRegionTable()
    : DatabaseTable<LocalRegion>(TableTraits(19, TableTraits::kNamed | TableTraits::kLinked))
{
}
