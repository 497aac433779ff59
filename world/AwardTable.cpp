#include "world/AwardTable.h"

#include "filters/AwardFilter.h"

AwardTable::AwardTable()
    : DatabaseTable<Award>(TableTraits(16, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked))
{
}

Filter AwardTable::GetDefaultFilter() const
{
    return AwardFilter();
}
