/*
 * Binds the table of Weather records to kWeather, flagged kEdited.
 */
#include "world/WeatherTable.h"

#include "core/RecordTypes.h"

WeatherTable::WeatherTable()
    : DatabaseTable<Weather>(TableTraits(vex::RecordType::kWeather, TableTraits::kEdited))
{
}
