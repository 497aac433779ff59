/*
 * Binds a city's record to the controls of its panel through one table of rows. The names belong
 * to CityLang and the other values to City itself, so the rows for names take accessors of a
 * different class from the rest.
 */
#include "panels/single/CityPanel.h"

#include "panels/binding/Fields.h"
#include "world/CityLabels.h"
#include "world/LanguageTable.h"
#include "world/NationTable.h"
#include "world/WeatherTable.h"

namespace {

const FieldTable<City>& CityFields()
{
    using F = Fields<City>;
    // The table is built once and shared by later panels. wxTRANSLATE suits that: it only marks
    // the text for the message catalogue and leaves it untranslated, so no language is frozen in
    // on the first call. The LanguageText rows take just a getter; setters for the names are given
    // to the EditButton rows.
    static const FieldTable<City> table = {
        F::UniqueId("UniqueID"),
        F::LanguageText("Name", &CityLang::GetName),
        F::LanguageText("CitizenDescription", &CityLang::GetCitizenDescription),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &CityLang::GetName, &CityLang::SetName),
        F::EditButton("EditCitizenDescription", wxTRANSLATE("Edit Citizen Description"),
            &CityLang::GetCitizenDescription, &CityLang::SetCitizenDescription),
        F::Spin("Attraction", &City::GetAttraction, &City::SetAttraction),
        F::Spin("Altitude", &City::GetAltitude, &City::SetAltitude),
        F::Picker("Nation", &Database::GetNationTable, &City::GetNation, &City::SetNation),
        F::Picker("Language", &Database::GetLanguageTable, &City::GetLanguage, &City::SetLanguage),
        F::Picker("Weather", &Database::GetWeatherTable, &City::GetWeather, &City::SetWeather),
        F::Choice("InhabitantsRange", vex::kInhabitantsRanges, &City::GetInhabitantsRange,
            &City::SetInhabitantsRange),
        F::Double("Latitude", &City::GetLatitude, &City::SetLatitude),
        F::Double("Longitude", &City::GetLongitude, &City::SetLongitude),
    };
    return table;
}

} // namespace

CityPanel::CityPanel(wxWindow* parent)
    : RecordPanel(parent, "CityPanel", vex::RecordType::kCity, vex::Section::kCityDetails, CityFields())
{
    OwnValuesInCurrentLanguage();
}
