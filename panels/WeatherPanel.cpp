/*
 * Binds a weather's name and numbers through a field table and gives each of its seasons a
 * notebook page. The constructor makes the pages once, in season order; UpdateControls then points
 * page i at season i of the weather shown, and ClearRecord makes the pages let go of them. Without
 * the notebook the page pointers stay null, which the later loops allow for.
 */
#include "panels/WeatherPanel.h"

#include "panels/Fields.h"
#include "panels/WeatherSeasonPanel.h"

#include <wx/notebook.h>

namespace {

const FieldTable<Weather>& WeatherFields()
{
    using F = Fields<Weather>;
    static const FieldTable<Weather> table = {
        F::Text("Name", &Weather::GetNameText, &Weather::SetName),
        F::Spin("Wind", &Weather::GetWind, &Weather::SetWind),
        F::Spin("Precipitation", &Weather::GetPrecipitation, &Weather::SetPrecipitation),
        F::Spin("Temperature", &Weather::GetTemperature, &Weather::SetTemperature),
    };
    return table;
}

const char* const kNotebook = "WeatherSeasonNotebook";

} // namespace

WeatherPanel::WeatherPanel(wxWindow* parent)
    : RecordPanel(parent, "WeatherPanel", vex::RecordType::kWeather, vex::Section::kWeatherDetails, WeatherFields())
{
    m_notebook = FindXrcControl<wxNotebook>(this, kNotebook);
    if (m_notebook == nullptr)
        return;
    // The titles are only marked for translation here and looked up when the page is added. Their
    // order must match the season indexes: title 2, Fall, heads the page that shows GetSeason(2).
    const char* const titles[Weather::kSeasonCount] = { wxTRANSLATE("Spring"), wxTRANSLATE("Summer"),
        wxTRANSLATE("Fall"), wxTRANSLATE("Winter") };
    for (size_t i = 0; i < Weather::kSeasonCount; ++i) {
        // The notebook is the parent and destroys the pages, so m_seasons holds plain pointers
        // that are not deleted here.
        m_seasons[i] = new WeatherSeasonPanel(m_notebook, wxID_ANY);
        m_notebook->AddPage(m_seasons[i], wxGetTranslation(titles[i]), false);
    }
}

std::vector<BoundControl> WeatherPanel::GetBoundControls() const
{
    std::vector<BoundControl> controls = RecordPanel::GetBoundControls();
    controls.push_back({ kNotebook, wxCLASSINFO(wxNotebook) });
    return controls;
}

WeatherSeasonPanel* WeatherPanel::GetSeasonPage(size_t season) const
{
    // Null means either an index out of range or a panel whose notebook was not found.
    return season < Weather::kSeasonCount ? m_seasons[season] : nullptr;
}

void WeatherPanel::UpdateControls(Weather& weather)
{
    RecordPanel::UpdateControls(weather);
    // The pages keep pointers into the weather itself, so they must be cleared or pointed
    // elsewhere before it is freed.
    for (size_t i = 0; i < Weather::kSeasonCount; ++i)
        if (m_seasons[i] != nullptr)
            m_seasons[i]->SetSeason(&weather.GetSeason(i));
}

void WeatherPanel::ClearRecord()
{
    RecordPanel::ClearRecord();
    for (WeatherSeasonPanel* page : m_seasons)
        if (page != nullptr)
            page->ClearSeason();
}
