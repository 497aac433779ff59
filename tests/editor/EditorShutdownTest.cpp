#include "database/Database.h"
#include "app/EditorApplication.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/UILanguageManager.h"
#include "gui/EditorDataFixture.h"

#include <gtest/gtest.h>
#include <wx/intl.h>

// The release ends the application's services, so this suite runs in a
// process of its own (the CTest test editor_shutdown_tests).
class EditorShutdownTest : public EditorDataFixture
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        AddCatalogue("da", { { "Searching", "S\u00f8gning" } });
    }
};

TEST_F(EditorShutdownTest, ReleaseWritesThePreferencesAndDropsTheLocaleAndTheDatabaseOnce)
{
    ASSERT_TRUE(LoadResources());
    if (wxFileExists(EditorSettings::GetPreferencesFile())) {
        ASSERT_TRUE(wxRemoveFile(EditorSettings::GetPreferencesFile()));
    }
    EditorSettings::Get().SetLoadPlayingHistories(true);
    EditorSettings::Get().SetLanguage(53);
    ASSERT_TRUE(wxGetApp().SetLanguage(53, false));
    Database* before = Database::GetForChange();
    ASSERT_TRUE(before->IsModified());

    wxGetApp().ReleaseServices();
    EXPECT_EQ(UILanguageManager::Get().GetCurrentLanguage(), 56);
    EXPECT_EQ(wxGetTranslation(wxS("Searching")), wxS("Searching"));
    EXPECT_FALSE(Database::Get()->IsModified()) << "a new, empty Database";
    EditorSettings written;
    EXPECT_TRUE(written.GetLoadPlayingHistories());
    EXPECT_EQ(written.GetLanguage(), 53);

    // A second release destroys nothing twice and writes nothing more.
    ASSERT_TRUE(wxRemoveFile(EditorSettings::GetPreferencesFile()));
    wxGetApp().ReleaseServices();
    EXPECT_FALSE(wxFileExists(EditorSettings::GetPreferencesFile()));
}
