/*
 * Runs the real application object over a data folder built by the fixture, checking first what
 * loading the resources leaves behind and then how a language switch reports its result. SetUp
 * adds the extra files before a test calls LoadResources, because loading is what picks them up.
 * The settings, the language manager, the XRC resource and the application are shared objects, so
 * the checks in a test depend on the calls made before them.
 */
#include "database/Database.h"
#include "app/EditorApplication.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/UILanguageManager.h"
#include "editor/frame/MainFrame.h"
#include "gui/EditorDataFixture.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

namespace {
// A frame told to close stays in wxTopLevelWindows until its deferred deletion runs, so frames
// already being deleted are left out; otherwise a replaced window would count beside its
// successor.
int CountMainFrames()
{
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<MainFrame*>(window) && !window->IsBeingDeleted())
            ++count;
    return count;
}

// "editor data" with the resources of the source tree, one more XRC file
// and a Danish catalogue.
class EditorApplicationTest : public EditorDataFixture
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        AddFile("Extra.xrc",
            "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n"
            "<object class=\"wxPanel\" name=\"ExtraPanel\"/>\n</resource>\n");
        AddCatalogue("da", { { "Searching", "S\u00f8gning" } });
    }
};
}

TEST_F(EditorApplicationTest, ResourcesLoadFromTheFolderFoundUpwardsInThePreferredLanguage)
{
    // The preference has to be set before LoadResources, which chooses the language from it.
    EditorSettings::Get().SetLanguage(53);
    ASSERT_TRUE(LoadResources());
    EXPECT_EQ(wxGetApp().GetDataFolder(), DataFolder());
    EXPECT_NE(wxXmlResource::Get()->GetResourceNode(wxS("MainFrame")), nullptr);
    EXPECT_NE(wxXmlResource::Get()->GetResourceNode(wxS("ExtraPanel")), nullptr);
    EXPECT_NE(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    EXPECT_EQ(UILanguageManager::Get().GetCount(), 2u);
    EXPECT_EQ(UILanguageManager::Get().GetCurrentLanguage(), 53);
    EXPECT_EQ(wxGetTranslation(wxS("Searching")), wxString::FromUTF8("S\u00f8gning"));
}

TEST_F(EditorApplicationTest, ALanguageSwitchAnswersWhetherItChangedAndMayOpenANewMainWindow)
{
    ASSERT_TRUE(LoadResources());
    ASSERT_EQ(UILanguageManager::Get().GetCurrentLanguage(), 56);
    EXPECT_FALSE(wxGetApp().SetLanguage(56, true));
    EXPECT_EQ(CountMainFrames(), 0);

    // The second argument asks for a new main window: the count goes from 0 to 1 here, and stays
    // at 1 when 53 is asked for again, since nothing changes then.
    EXPECT_TRUE(wxGetApp().SetLanguage(53, true));
    EXPECT_EQ(UILanguageManager::Get().GetCurrentLanguage(), 53);
    EXPECT_EQ(CountMainFrames(), 1);

    EXPECT_FALSE(wxGetApp().SetLanguage(53, true));
    EXPECT_EQ(CountMainFrames(), 1);

    // Korean is not on offer: the manager ignores it, the switch still reports it.
    EXPECT_TRUE(wxGetApp().SetLanguage(121, false));
    EXPECT_EQ(UILanguageManager::Get().GetCurrentLanguage(), 53);
    EXPECT_EQ(CountMainFrames(), 1);
}
