#include "world/NationTable.h"

#include "filters/NationFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 6;
    traits.languageEntries = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

NationTable::NationTable() : DatabaseTable<Nation>(MakeTraits())
{
}

Filter NationTable::GetDefaultFilter() const
{
    return NationFilter();
}

void NationTable::ComputeNameRanges(Database&, DatabaseProgress*)
{
}
