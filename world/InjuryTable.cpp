#include "world/InjuryTable.h"

#include "core/RecordTypes.h"
#include "filters/InjuryFilter.h"

InjuryTable::InjuryTable()
    : DatabaseTable<Injury>(TableTraits(vex::RecordType::kInjury, TableTraits::kNamed | TableTraits::kEdited))
{
}

Filter InjuryTable::GetDefaultFilter() const
{
    return InjuryFilter();
}
