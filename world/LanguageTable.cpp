#include "world/LanguageTable.h"

#include "filters/LanguageFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 15;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

LanguageTable::LanguageTable() : DatabaseTable<Language>(MakeTraits())
{
}

Filter LanguageTable::GetDefaultFilter() const
{
    return LanguageFilter();
}
