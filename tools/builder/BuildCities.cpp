/*
 * Fills the database with random cities. Each is created, given a position and size, linked to a
 * random nation, weather, language and perhaps a local region, and then named in every language it
 * has entries for. Those linked tables should be filled first, or the links stay null.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "world/City.h"
#include "world/LanguageTable.h"
#include "world/LocalRegionTable.h"
#include "world/NationTable.h"
#include "world/WeatherTable.h"

namespace {

// A random record of a table, or null for an empty one.
template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

} // namespace

// Cities with their place, size, nation, weather, language and local region,
// named in every language.
bool BuildCities(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const int32_t count = context.Scaled(6000, 30);
    for (int32_t n = 0; n < count; ++n) {
        City* city = database.CreateCity();
        // A database that can't create a city, such as one loaded with a single language, ends the
        // step with false.
        if (city == nullptr)
            return false;
        // Whole hundredths are drawn and then divided, so 4512 becomes 45.12 degrees and the range
        // is -90 to 90.
        city->SetLatitude(static_cast<float>(context.Between(-9000, 9000)) / 100.0f);
        city->SetLongitude(static_cast<float>(context.Between(-18000, 18000)) / 100.0f);
        city->SetAttraction(static_cast<uint8_t>(context.Between(0, 255)));
        city->SetAltitude(static_cast<int16_t>(context.Between(-30, 3000)));
        city->SetInhabitantsRange(static_cast<uint8_t>(context.Between(0, 15)));
        city->SetNation(AnyOf(context, *database.GetNationTable()));
        city->SetWeather(AnyOf(context, *database.GetWeatherTable()));
        city->SetLanguage(AnyOf(context, *database.GetLanguageTable()));
        // About half the cities get no region, and the one drawn isn't matched to the city's
        // nation.
        if (context.Chance(50))
            city->SetLocalRegion(AnyOf(context, *database.GetLocalRegionTable()));
        const wxString name = worldnames::PlaceName(context);
        for (size_t i = 0; i < city->GetLanguageCount(); ++i) {
            CityLang* entry = city->GetLanguageAt(i);
            entry->SetName(worldnames::InLanguage(name, i));
            // The ending is added before InLanguage, so a language mark follows the whole word:
            // "Ford" gives "Forder (da)".
            entry->SetCitizenDescription(worldnames::InLanguage(name + "er", i));
        }
    }
    return true;
}
