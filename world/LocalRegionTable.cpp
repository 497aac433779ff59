#include "world/LocalRegionTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 19;
    traits.languageEntries = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

LocalRegionTable::LocalRegionTable() : DatabaseTable<LocalRegion>(MakeTraits())
{
}
