#include "world/LanguageTable.h"

#include "core/RecordTypes.h"
#include "filters/LanguageFilter.h"

LanguageTable::LanguageTable()
    : DatabaseTable<Language>(TableTraits(vex::RecordType::kLanguage, TableTraits::kLinked))
{
}

Filter LanguageTable::GetDefaultFilter() const
{
    return LanguageFilter();
}
