/*
 * Sets up the award table as named, edited and linked.
 */
#include "world/AwardTable.h"

#include "core/RecordTypes.h"

AwardTable::AwardTable()
    : DatabaseTable<Award>(TableTraits(vex::RecordType::kAward, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked))
{
}
