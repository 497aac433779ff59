#include "world/InjuryTable.h"

#include "filters/InjuryFilter.h"

InjuryTable::InjuryTable()
    : DatabaseTable<Injury>(TableTraits(13, TableTraits::kNamed | TableTraits::kEdited))
{
}

Filter InjuryTable::GetDefaultFilter() const
{
    return InjuryFilter();
}
