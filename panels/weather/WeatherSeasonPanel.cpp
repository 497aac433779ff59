/*
 * Loads the page of one season and supplies the table that binds its controls. Chance makes the
 * spin entry for one band, reaching its table through one of three accessors, and a label under
 * each group shows that table's total. The page does not bind itself: its owner creates it, checks
 * that it was built and then attaches SeasonFields to it.
 */
#include "panels/weather/WeatherSeasonPanel.h"

#include "panels/binding/Fields.h"

#include <wx/xrc/xmlres.h>

// Registers the class with wxWidgets so that it can be created by name, which is why it needs a
// default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(WeatherSeasonPanel, wxPanel);

namespace {

template <class Table> wxString TotalText(const Table& table)
{
    // A doubled percent sign prints one, so a total of 95 reads "95 % / 100 %".
    return wxString::Format("%d %% / 100 %%", table.GetTotal());
}

// A season's chance tables.
constexpr auto kTemperature = [](auto& season) -> auto& { return season.GetTemperature(); };
constexpr auto kPrecipitation = [](auto& season) -> auto& { return season.GetPrecipitation(); };
constexpr auto kWind = [](auto& season) -> auto& { return season.GetWind(); };

// The chance of one band of a table; a change shows the totals again.
template <size_t Slot, class Table> Field<WeatherSeason> Chance(const char* name, Table table)
{
    // The accessor takes a const season for reading and a mutable one for writing. It returns a
    // reference, so SetAt changes the season's own table and not a copy. A chance from 0 to 100
    // fits the int8_t it is cast to.
    return Fields<WeatherSeason>::Spin(
        name, [table](const WeatherSeason& season) { return table(season).GetAt(Slot); },
        [table](WeatherSeason& season, int value) { table(season).SetAt(Slot, static_cast<int8_t>(value)); })
        .After(AfterChange::kShowDisplays);
}

} // namespace

FieldTable<WeatherSeason> WeatherSeasonPanel::SeasonFields()
{
    using F = Fields<WeatherSeason>;
    // The band constant and the accessor must belong to the same table. The band is passed as a
    // plain index, so the compiler would accept a wind band with the temperature table.
    return {
        Chance<Temperature::kFreezing>("FreezingSpinCtrl", kTemperature),
        Chance<Temperature::kCold>("ColdSpinCtrl", kTemperature),
        Chance<Temperature::kMild>("MildSpinCtrl", kTemperature),
        Chance<Temperature::kFine>("FineSpinCtrl", kTemperature),
        Chance<Temperature::kWarm>("WarmSpinCtrl", kTemperature),
        Chance<Temperature::kHot>("HotSpinCtrl", kTemperature),
        Chance<Temperature::kVeryHot>("VeryHotSpinCtrl", kTemperature),
        F::Label("TemperatureTotal",
            [](const WeatherSeason& season) { return TotalText(season.GetTemperature()); }),
        Chance<Precipitation::kDry>("DrySpinCtrl", kPrecipitation),
        Chance<Precipitation::kWet>("WetSpinCtrl", kPrecipitation),
        Chance<Precipitation::kDrizzle>("DrizzleSpinCtrl", kPrecipitation),
        Chance<Precipitation::kShower>("ShowerSpinCtrl", kPrecipitation),
        Chance<Precipitation::kDownpour>("DownPourSpinCtrl", kPrecipitation),
        F::Label("PrecipitationTotal",
            [](const WeatherSeason& season) { return TotalText(season.GetPrecipitation()); }),
        Chance<Wind::kCalm>("CalmSpinCtrl", kWind),
        Chance<Wind::kBreezy>("BreezySpinCtrl", kWind),
        Chance<Wind::kGusty>("GustySpinCtrl", kWind),
        Chance<Wind::kStrong>("StrongSpinCtrl", kWind),
        Chance<Wind::kGale>("GaleSpinCtrl", kWind),
        F::Label("WindTotal", [](const WeatherSeason& season) { return TotalText(season.GetWind()); }),
        F::Spin("StartDay", &WeatherSeason::GetStartDay, &WeatherSeason::SetStartDay),
    };
}

// A constructor cannot return the result of Create, so callers ask IsBuilt before they use the
// page.
WeatherSeasonPanel::WeatherSeasonPanel(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool WeatherSeasonPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    // LoadPanel creates the window itself from the resource. The id, style and name can therefore
    // only be set afterwards, and they replace what the resource gave.
    m_built = wxXmlResource::Get()->LoadPanel(this, parent, wxS("WeatherSeasonPanel"));
    if (!m_built)
        return false;
    SetId(id);
    SetWindowStyle(style);
    SetName(name);
    // With both defaults the page keeps the resource's geometry. With only one given, the flag
    // keeps the current value for each -1: position (10, 20) with the default size moves the page
    // without resizing it.
    if (pos != wxDefaultPosition || size != wxDefaultSize)
        SetSize(pos.x, pos.y, size.x, size.y, wxSIZE_USE_EXISTING);
    return true;
}
