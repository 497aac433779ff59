#include "people/PlayingDataTable.h"

PlayingDataTable::PlayingDataTable()
    : DatabaseTable<PlayingData>(TableTraits(0, TableTraits::kEdited))
{
}
