/*
 * Ties the table to its record type and named trait.
 */
#include "people/StageNameTable.h"

#include "core/RecordTypes.h"

StageNameTable::StageNameTable()
    : DatabaseTable<StageName>(TableTraits(vex::RecordType::kStageName, TableTraits::kNamed))
{
}
