#include "world/RegionTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 18;
    traits.languageEntries = true;
    return traits;
}

} // namespace

RegionTable::RegionTable() : DatabaseTable<Region>(MakeTraits())
{
}
