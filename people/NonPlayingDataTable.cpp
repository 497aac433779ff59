#include "people/NonPlayingDataTable.h"

NonPlayingDataTable::NonPlayingDataTable()
    : DatabaseTable<NonPlayingData>(TableTraits(0, TableTraits::kEdited))
{
}
