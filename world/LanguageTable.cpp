#include "world/LanguageTable.h"

#include "filters/LanguageFilter.h"

LanguageTable::LanguageTable()
    : DatabaseTable<Language>(TableTraits(15, TableTraits::kLinked))
{
}

Filter LanguageTable::GetDefaultFilter() const
{
    return LanguageFilter();
}
