#include "world/ContinentTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 8;
    traits.languageEntries = true;
    return traits;
}

} // namespace

ContinentTable::ContinentTable() : DatabaseTable<Continent>(MakeTraits())
{
}
