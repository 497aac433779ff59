#include "world/WeatherTable.h"

WeatherTable::WeatherTable()
    : DatabaseTable<Weather>(TableTraits(12, TableTraits::kEdited))
{
}
