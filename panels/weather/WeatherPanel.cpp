/*
 * Binds a weather's own values and builds the notebook pages of its seasons in code. The base
 * constructor sets up the bound controls; the body then fetches the notebook, creates a page for
 * each season and attaches a part that binds the page to that season.
 */
#include "panels/weather/WeatherPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/SubRecordPart.h"
#include "panels/weather/WeatherSeasonPanel.h"

#include <wx/notebook.h>

namespace {

FieldTable<Weather> WeatherFields()
{
    using F = Fields<Weather>;
    return {
        F::Text("Name", &Weather::GetNameText, &Weather::SetName),
        F::Spin("Wind", &Weather::GetWind, &Weather::SetWind),
        F::Spin("Precipitation", &Weather::GetPrecipitation, &Weather::SetPrecipitation),
        F::Spin("Temperature", &Weather::GetTemperature, &Weather::SetTemperature),
        F::Window("WeatherSeasonNotebook"),
    };
}

} // namespace

WeatherPanel::WeatherPanel(wxWindow* parent)
    : RecordPanel(parent, "WeatherPanel", vex::RecordType::kWeather, vex::Section::kWeatherDetails, WeatherFields())
{
    // The notebook is found by the name of its Window entry in WeatherFields. Without it no page
    // is made and m_seasons stays null throughout.
    auto* notebook = dynamic_cast<wxNotebook*>(GetBoundControl("WeatherSeasonNotebook"));
    if (notebook == nullptr)
        return;
    const char* const titles[Weather::kSeasonCount] = { wxTRANSLATE("Spring"), wxTRANSLATE("Summer"),
        wxTRANSLATE("Fall"), wxTRANSLATE("Winter") };
    for (size_t i = 0; i < Weather::kSeasonCount; ++i) {
        auto* page = new WeatherSeasonPanel(notebook, wxID_ANY);
        if (!page->IsBuilt()) {
            // The slot stays null and later seasons keep their index: if Spring fails, Summer is
            // still m_seasons[1] but notebook page 0.
            page->Destroy();
            continue;
        }
        m_seasons[i] = page;
        notebook->AddPage(page, wxGetTranslation(titles[i]), false);
        // The pages share their control names, so the part is told which page is its own.
        AddPart(SubRecord<Weather, WeatherSeason>([i](Weather& weather) { return &weather.GetSeason(i); },
                    WeatherSeasonPanel::SeasonFields()),
            page);
    }
}

WeatherSeasonPanel* WeatherPanel::GetSeasonPage(size_t season) const
{
    return season < Weather::kSeasonCount ? m_seasons[season] : nullptr;
}
