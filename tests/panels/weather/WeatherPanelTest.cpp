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

namespace {

class WeatherPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        m_weatherPanel = Place(new WeatherPanel(m_panel));
        m_weather = dynamic_cast<Weather*>(RecordsOf(Database::Get()->GetWeatherTable()).at(0));
        ASSERT_NE(m_weather, nullptr);
    }

    static wxString Label(WeatherSeasonPanel* page, const char* name)
    {
        return ShownValue(page->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    static EditorSpinCtrl* Spin(WeatherSeasonPanel* page, const char* name)
    {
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
    ASSERT_EQ(notebook->GetPageCount(), 4u);
    const wxString titles[] = { wxS("Spring"), wxS("Summer"), wxS("Fall"), wxS("Winter") };
    for (size_t i = 0; i < 4; ++i)
        m_weather->GetSeason(i).SetStartDay(static_cast<uint16_t>(10 + i));
    m_weatherPanel->SetRecord(m_weather);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(notebook->GetPageText(i), titles[i]);
        auto* page = dynamic_cast<WeatherSeasonPanel*>(notebook->GetPage(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Spin(page, "StartDay")->GetValue(), static_cast<int>(10 + i));
    }
    notebook->SetSelection(1);
    TakeScreenshotIfAsked("WeatherPanelSummer");
}

// Each table's total shows against 100 %, whatever it adds up to; a chance
// changed updates its page's totals at once and is stored as entered.
TEST_F(WeatherPanelTest, TheTotalsFollowTheChances)
{
    WeatherSeason& summer = m_weather->GetSeason(Weather::kSummer);
    const int8_t temperatures[] = { 10, 10, 10, 20, 20, 20, 30 };
    for (size_t i = 0; i < 7; ++i)
        summer.GetTemperature().SetAt(i, temperatures[i]);
    m_weatherPanel->SetRecord(m_weather);
    WeatherSeasonPanel* page = m_weatherPanel->GetSeasonPage(Weather::kSummer);
    EXPECT_EQ(Label(page, "TemperatureTotal"), wxS("120 % / 100 %"));
    const wxString precipitation = Label(page, "PrecipitationTotal");
    const wxString wind = Label(page, "WindTotal");

    Database::Get()->SetModified(false);
    EXPECT_TRUE(SendControlEvent(Spin(page, "VeryHotSpinCtrl"), EditorSpinChanged, 5));
    EXPECT_EQ(summer.GetTemperature().GetVeryHot(), 5);
    EXPECT_TRUE(Database::Get()->IsModified());
    EXPECT_EQ(Label(page, "TemperatureTotal"), wxS("95 % / 100 %"));
    EXPECT_EQ(Label(page, "PrecipitationTotal"), precipitation);
    EXPECT_EQ(Label(page, "WindTotal"), wind);
    EXPECT_EQ(Label(m_weatherPanel->GetSeasonPage(Weather::kSpring), "TemperatureTotal"),
        wxString::Format("%d %% / 100 %%", m_weather->GetSeason(Weather::kSpring).GetTemperature().GetTotal()));

    EXPECT_TRUE(SendControlEvent(Spin(page, "StartDay"), EditorSpinChanged, 100));
    EXPECT_EQ(summer.GetStartDay(), 100);
    EXPECT_EQ(Label(page, "TemperatureTotal"), wxS("95 % / 100 %"));
}
