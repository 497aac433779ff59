#include "world/AwardTable.h"

#include "core/RecordTypes.h"
#include "filters/AwardFilter.h"

AwardTable::AwardTable()
    : DatabaseTable<Award>(TableTraits(vex::RecordType::kAward, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked))
{
}

Filter AwardTable::GetDefaultFilter() const
{
    return AwardFilter();
}
