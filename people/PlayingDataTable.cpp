/*
 * Sets up the playing data table as edited, without record type.
 */
#include "people/PlayingDataTable.h"

#include "core/RecordTypes.h"

PlayingDataTable::PlayingDataTable()
    : DatabaseTable<PlayingData>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited))
{
}
