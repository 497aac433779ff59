/*
 * Checks the path from a record to its panel and on through a link, in a real main window. A city
 * is shown through the frame, then the control bound to its language asks for that language, and
 * the frame's current panel is read again to see the change.
 */
#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/RecordPicker.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/binding/ShowRecordEvent.h"
#include "panels/single/CityPanel.h"
#include "panels/single/LanguagePanel.h"
#include "world/CityTable.h"

namespace {

class MainWindowPanelsTest : public RecordPanelFixture
{
};

} // namespace

// The main window shows a city in its city panel; a link the panel asks to
// show (the city's language) comes up in the language panel.
TEST_F(MainWindowPanelsTest, TheMainWindowShowsRecordsInTheirPanels)
{
    RecordPanelCache::Get().Clear();
    auto* frame = new MainFrame;
    frame->Show();
    City* city = nullptr;
    // Takes the first city that has both a language and a current language entry; without the
    // language there would be no link to follow.
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetCityTable()))
        if (auto* typed = dynamic_cast<City*>(record); typed != nullptr && typed->GetLanguage() != nullptr
            && typed->GetCurrentLanguageEntry() != nullptr) {
            city = typed;
            break;
        }
    ASSERT_NE(city, nullptr);
    frame->ShowRecord(city, city->GetDefaultSection());
    auto* cityPanel = dynamic_cast<CityPanel*>(frame->GetSectionPanel()->GetCurrentPanel());
    ASSERT_NE(cityPanel, nullptr);
    EXPECT_EQ(cityPanel->GetRecord(), city);
    FlushEvents();
    TakeScreenshotIfAsked("MainWindowCity");

    // The request starts at the control inside the city panel, so it has to travel from there to
    // the frame. The panel is fetched afresh afterwards because the frame now shows another one.
    EXPECT_TRUE(SendShowRecord(cityPanel->GetBoundControl("Language"), city->GetLanguage()));
    auto* languagePanel = dynamic_cast<LanguagePanel*>(frame->GetSectionPanel()->GetCurrentPanel());
    ASSERT_NE(languagePanel, nullptr);
    EXPECT_EQ(languagePanel->GetRecord(), city->GetLanguage());
    // Showing records and following a link must not count as an edit.
    EXPECT_FALSE(Database::Get()->IsModified());
}
