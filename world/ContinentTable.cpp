#include "world/ContinentTable.h"

ContinentTable::ContinentTable()
    : DatabaseTable<Continent>(TableTraits(8, TableTraits::kNamed))
{
}
