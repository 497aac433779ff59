/*
 * Sets the traits of the table that holds staff attribute records.
 */
#include "people/NonPlayingDataTable.h"

#include "core/RecordTypes.h"

NonPlayingDataTable::NonPlayingDataTable()
    : DatabaseTable<NonPlayingData>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited))
{
}
