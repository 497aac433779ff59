/*
 * Sets up the injury table with its record type and traits.
 */
#include "world/InjuryTable.h"

#include "core/RecordTypes.h"

InjuryTable::InjuryTable()
    : DatabaseTable<Injury>(TableTraits(vex::RecordType::kInjury, TableTraits::kNamed | TableTraits::kEdited))
{
}
