/*
 * Builds the attribute table as edited but not linked; PersonData declares no references of its
 * own.
 */
#include "people/PersonDataTable.h"

#include "core/RecordTypes.h"

PersonDataTable::PersonDataTable()
    : DatabaseTable<PersonData>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited))
{
}
