#include "world/CityTable.h"

#include "filters/CityFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 9;
    traits.languageEntries = true;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

CityTable::CityTable() : DatabaseTable<City>(MakeTraits())
{
}

Filter CityTable::GetDefaultFilter() const
{
    return CityFilter();
}

void CityTable::RemoveWeather(const Weather* weather)
{
    if (weather == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        City* city = GetAt(static_cast<int32_t>(i));
        if (city != nullptr && city->GetWeather() == weather)
            city->SetWeather(nullptr);
    }
}
