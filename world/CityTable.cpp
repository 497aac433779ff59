/*
 * Sets up the city table and clears references to a deleted weather.
 */
#include "world/CityTable.h"

#include "core/RecordTypes.h"

CityTable::CityTable()
    : DatabaseTable<City>(TableTraits(vex::RecordType::kCity, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked))
{
}

void CityTable::RemoveWeather(const Weather* weather)
{
    // Null would match each city without a weather, for nothing.
    if (weather == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        City* city = GetAt(static_cast<int32_t>(i));
        if (city != nullptr && city->GetWeather() == weather)
            city->SetWeather(nullptr);
    }
}
