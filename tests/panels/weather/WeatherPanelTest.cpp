/*
 * Tests the weather panel on its own, from the stored seasons to the labels on its pages. Each
 * test writes known values into the first weather record, sets that record on the panel and reads
 * the controls of the season pages. Changes are then sent as spin events, after which the stored
 * value, the modified flag and the totals are checked. Values written straight into the record
 * must be in place before SetRecord, which is what brings them to the pages.
 */
#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/weather/WeatherPanel.h"
#include "panels/weather/WeatherSeasonPanel.h"
#include "world/WeatherTable.h"

#include <wx/notebook.h>
#include <wx/stattext.h>

#include <functional>
#include <vector>

namespace {

class WeatherPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        // The base set-up must come first, since the new panel is created as a child of m_panel
        // and the weather is taken from the database.
        RecordPanelFixture::SetUp();
        m_weatherPanel = Place(new WeatherPanel(m_panel));
        // With an empty weather table, at(0) throws and the test fails here instead of reading
        // past the end.
        m_weather = dynamic_cast<Weather*>(RecordsOf(Database::Get()->GetWeatherTable()).at(0));
        ASSERT_NE(m_weather, nullptr);
    }

    static wxString Label(WeatherSeasonPanel* page, const char* name)
    {
        // The four pages use the same control names, so the search starts from the page and not
        // from the whole panel. Otherwise the first page's control could be found for each season.
        return ShownValue(page->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    static EditorSpinCtrl* Spin(WeatherSeasonPanel* page, const char* name)
    {
        // Gives null when the page has no such control or when it is of another class.
        return dynamic_cast<EditorSpinCtrl*>(page->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    WeatherPanel* m_weatherPanel = nullptr;
    Weather* m_weather = nullptr;
};

} // namespace

// The four pages are Spring, Summer, Fall and Winter, in this order, and
// show the weather's seasons 0 to 3.
TEST_F(WeatherPanelTest, ThePagesShowTheFourSeasonsInOrder)
{
    auto* notebook = dynamic_cast<wxNotebook*>(m_weatherPanel->FindWindow(wxXmlResource::GetXRCID("WeatherSeasonNotebook")));
    ASSERT_NE(notebook, nullptr);
    // The loops below index pages 0 to 3, so a different count has to end the test here.
    ASSERT_EQ(notebook->GetPageCount(), 4u);
    const wxString titles[] = { wxS("Spring"), wxS("Summer"), wxS("Fall"), wxS("Winter") };
    // The start days become 10, 11, 12 and 13, one per season, so pages in the wrong order would
    // show the wrong number even if their titles were right.
    for (size_t i = 0; i < 4; ++i)
        m_weather->GetSeason(i).SetStartDay(static_cast<uint16_t>(10 + i));
    m_weatherPanel->SetRecord(m_weather);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(notebook->GetPageText(i), titles[i]);
        auto* page = dynamic_cast<WeatherSeasonPanel*>(notebook->GetPage(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Spin(page, "StartDay")->GetValue(), static_cast<int>(10 + i));
    }
    // Page 1 is Summer, brought to the front for the screenshot.
    notebook->SetSelection(1);
    TakeScreenshotIfAsked("WeatherPanelSummer");
}

// Each table's total shows against 100 %, whatever it adds up to. A chance
// changed is stored as entered and its own table's total on its page
// follows at once; the page's other totals, and the other seasons' pages,
// stay as they were. The start day feeds no total.
TEST_F(WeatherPanelTest, TheTotalsFollowTheChances)
{
    WeatherSeason& summer = m_weather->GetSeason(Weather::kSummer);
    // These add up to 120, while five times 10 gives 50 for the precipitation and five times 20
    // gives 100 for the wind. The starting totals thus lie above, below and exactly at 100.
    const int8_t temperatures[] = { 10, 10, 10, 20, 20, 20, 30 };
    for (size_t i = 0; i < 7; ++i)
        summer.GetTemperature().SetAt(i, temperatures[i]);
    for (size_t i = 0; i < 5; ++i) {
        summer.GetPrecipitation().SetAt(i, 10);
        summer.GetWind().SetAt(i, 20);
    }
    m_weatherPanel->SetRecord(m_weather);
    WeatherSeasonPanel* page = m_weatherPanel->GetSeasonPage(Weather::kSummer);
    WeatherSeasonPanel* spring = m_weatherPanel->GetSeasonPage(Weather::kSpring);
    const char* const totals[] = { "TemperatureTotal", "PrecipitationTotal", "WindTotal" };
    // Spring's labels are noted after the record is shown and before anything changes, and serve
    // as the reference after every step.
    std::vector<wxString> springTotals;
    for (const char* total : totals)
        springTotals.push_back(Label(spring, total));

    // Each change in turn, on top of the ones before it: what it stores and
    // the three totals of the page afterwards.
    struct Change
    {
        // A null spin marks the row that changes nothing and only checks the totals as first
        // shown. Its stored function is empty and must not be called.
        const char* spin;
        int value;
        std::function<int(const WeatherSeason&)> stored;
        const wchar_t* temperature;
        const wchar_t* precipitation;
        const wchar_t* wind;
    };
    // The steps build on each other, so their order matters. Very hot falls from 30 to 5 and takes
    // 120 to 95, downpour rises from 10 to 60 and takes 50 to 100, calm falls from 20 to -5 and
    // takes 100 to 75, and freezing rises from 10 to 15 and takes 95 to 100. A negative chance is
    // stored and counted as it is.
    const Change changes[] = {
        { nullptr, 0, nullptr, L"120 % / 100 %", L"50 % / 100 %", L"100 % / 100 %" },
        { "VeryHotSpinCtrl", 5, [](const WeatherSeason& s) { return s.GetTemperature().GetVeryHot(); },
            L"95 % / 100 %", L"50 % / 100 %", L"100 % / 100 %" },
        { "DownPourSpinCtrl", 60, [](const WeatherSeason& s) { return s.GetPrecipitation().GetDownpour(); },
            L"95 % / 100 %", L"100 % / 100 %", L"100 % / 100 %" },
        { "CalmSpinCtrl", -5, [](const WeatherSeason& s) { return s.GetWind().GetCalm(); },
            L"95 % / 100 %", L"100 % / 100 %", L"75 % / 100 %" },
        { "FreezingSpinCtrl", 15, [](const WeatherSeason& s) { return s.GetTemperature().GetFreezing(); },
            L"100 % / 100 %", L"100 % / 100 %", L"75 % / 100 %" },
        { "StartDay", 100, [](const WeatherSeason& s) { return int(s.GetStartDay()); },
            L"100 % / 100 %", L"100 % / 100 %", L"75 % / 100 %" },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.spin != nullptr ? change.spin : "as shown");
        if (change.spin != nullptr) {
            // Cleared before each event, so that the flag found afterwards comes from this change
            // and not from an earlier one.
            Database::Get()->SetModified(false);
            EXPECT_TRUE(SendControlEvent(Spin(page, change.spin), EditorSpinChanged, change.value));
            EXPECT_EQ(change.stored(summer), change.value);
            EXPECT_TRUE(Database::Get()->IsModified());
        }
        EXPECT_EQ(Label(page, "TemperatureTotal"), wxString(change.temperature));
        EXPECT_EQ(Label(page, "PrecipitationTotal"), wxString(change.precipitation));
        EXPECT_EQ(Label(page, "WindTotal"), wxString(change.wind));
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Label(spring, totals[i]), springTotals[i]) << totals[i];
    }
}
