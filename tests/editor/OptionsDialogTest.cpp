/*
 * Drives the options dialog over known preferences and checks what it shows, what it stores and
 * what the main window does afterwards. The fixture puts its own preferences in force before it
 * creates the main window, and the tests compare the settings as a whole with an expected set. Two
 * tests create the dialog directly and never run it modally; the others open it from the menu,
 * where expectations queued beforehand answer the modal dialogs. The settings and the database are
 * shared by the whole process, so the fixture puts the settings back and destroys the database
 * after a test.
 */
#include "database/Database.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/UILanguageManager.h"
#include "editor/base/XrcControl.h"
#include "editor/database/OptionsDialog.h"
#include "editor/frame/MainFrame.h"
#include "gui/EditorDataFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/ExpectMessageBox.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <cerrno>
#include <vector>

namespace {
// The preferences as a test compares them.
struct Preferences
{
    // The order of the fields matters: Read() and the braced values in the tests fill them by
    // position, and three neighbours are bools, so a swap would still compile.
    int language;
    bool allLanguages;
    bool playing;
    bool nonPlaying;
    wxString folder;

    static Preferences Read()
    {
        const EditorSettings& settings = EditorSettings::Get();
        return { settings.GetLanguage(), settings.GetLoadAllLanguages(), settings.GetLoadPlayingHistories(),
            settings.GetLoadNonPlayingHistories(), settings.GetUserDataFolder() };
    }
    void Write() const
    {
        EditorSettings& settings = EditorSettings::Get();
        settings.SetLanguage(language);
        settings.SetLoadAllLanguages(allLanguages);
        settings.SetLoadPlayingHistories(playing);
        settings.SetLoadNonPlayingHistories(nonPlaying);
        settings.SetUserDataFolder(folder);
    }
    bool operator==(const Preferences& other) const
    {
        return language == other.language && allLanguages == other.allLanguages && playing == other.playing
            && nonPlaying == other.nonPlaying && folder == other.folder;
    }
};

// A top-level window that was told to go stays in the toolkit's list until it is really deleted,
// so frames already being deleted are left out. A replaced window is then not counted beside its
// successor.
std::vector<MainFrame*> MainFrames()
{
    std::vector<MainFrame*> frames;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* frame = dynamic_cast<MainFrame*>(window); frame != nullptr && !frame->IsBeingDeleted())
            frames.push_back(frame);
    }
    return frames;
}

// The editor's resources with a Danish catalogue, preferences of the test's
// own (restored after it) and a main window.
class OptionsDialogTest : public BuiltFolderSuite<20, 977, EditorDataFixture>
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        // This one entry is what the language test looks up at its end to see that Danish texts
        // are in force.
        AddCatalogue("da", { { "Save Database", "Gem database" } });
        ASSERT_TRUE(LoadResources());
        // Must come before m_start is written, or TearDown() would restore the test's values
        // instead of the ones found here.
        m_saved = Preferences::Read();
        m_start.Write();
        m_frame = new MainFrame;
        m_frame->Show();
    }
    void TearDown() override
    {
        // The windows go first, while the database still exists, and the saved preferences are
        // written after both, so nothing stored by a closing window outlasts the test.
        DestroyTopLevelWindows();
        Database::Destroy();
        m_saved.Write();
        EditorDataFixture::TearDown();
    }

    static wxCheckBox* Box(OptionsDialog& dialog, const char* name)
    {
        return FindXrcControl<wxCheckBox>(&dialog, name);
    }
    static wxTextCtrl* FolderText(OptionsDialog& dialog)
    {
        return FindXrcControl<wxTextCtrl>(&dialog, "UserDataFolder");
    }
    // SetSelection() sends no event, so the dialog has to pick the choice up from the list itself
    // when it is validated. A name missing from the list would leave nothing selected.
    static void ChooseLanguage(OptionsDialog& dialog, const wxString& name)
    {
        auto* list = FindXrcControl<wxComboBox>(&dialog, "Language");
        list->SetSelection(list->FindString(name));
    }

    // The flags are not all alike, so a box tied to the wrong preference among unlike ones shows
    // up as a wrong value.
    const Preferences m_start { 0, true, false, true, wxS("/data/start/") };
    Preferences m_saved {};
    MainFrame* m_frame = nullptr;
};
}

TEST_F(OptionsDialogTest, ShowsThePreferencesAndStoresThemOnOk)
{
    auto* dialog = new OptionsDialog(m_frame);
    auto* language = FindXrcControl<wxComboBox>(dialog, "Language");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(
        language->GetStrings(), (wxArrayString { 2, std::vector<wxString> { "English", "Danish" }.data() }));
    EXPECT_EQ(language->GetStringSelection(), wxS("English"));
    EXPECT_TRUE(Box(*dialog, "LoadAllLanguages")->GetValue());
    EXPECT_FALSE(Box(*dialog, "LoadPlayingHistories")->GetValue());
    EXPECT_TRUE(Box(*dialog, "LoadNonPlayingHistories")->GetValue());
    EXPECT_EQ(FolderText(*dialog)->GetValue(), wxS("/data/start/"));

    Box(*dialog, "LoadAllLanguages")->SetValue(false);
    Box(*dialog, "LoadPlayingHistories")->SetValue(true);
    FolderText(*dialog)->SetValue(wxS("/data/other/"));
    // The language in force, chosen again, is no change: the stored
    // language (the system's, 0) stays.
    ASSERT_TRUE(dialog->Validate());
    // Validate() is the step that stores: the folder and two flags are new here, while the
    // untouched third box keeps its true.
    EXPECT_FALSE(dialog->IsLanguageChanged());
    EXPECT_TRUE(Preferences::Read() == (Preferences { 0, false, true, true, wxS("/data/other/") }));

    ChooseLanguage(*dialog, wxS("Danish"));
    // The same dialog is validated a second time; now the stored language goes from 0 to 53.
    ASSERT_TRUE(dialog->Validate());
    EXPECT_TRUE(dialog->IsLanguageChanged());
    EXPECT_EQ(EditorSettings::Get().GetLanguage(), 53);
    dialog->Destroy();
}

TEST_F(OptionsDialogTest, TheFolderButtonsFillTheTextOnly)
{
    auto* dialog = new OptionsDialog(m_frame);
    SendCommand(FindXrcControl<wxButton>(dialog, "DefaultUserDataFolder"), wxEVT_BUTTON);
    EXPECT_EQ(FolderText(*dialog)->GetValue(), EditorSettings::GetDefaultUserDataFolder());

    // The platform's chooser, cancelled or giving no folder, leaves the
    // text as it was.
    for (const int answer : { wxID_CANCEL, wxID_OK }) {
        // The lambda's return value becomes the result of the modal chooser. The text to survive
        // both answers is the default folder filled in above, not the one the test started with.
        wxTEST_DIALOG(SendCommand(FindXrcControl<wxButton>(dialog, "ChangeUserDataFolder"), wxEVT_BUTTON),
            ExpectDialog<wxDirDialog>([answer](wxDirDialog& chooser) {
                EXPECT_EQ(chooser.GetMessage(), wxS("Please select the user data folder."));
                return answer;
            }));
        EXPECT_EQ(FolderText(*dialog)->GetValue(), EditorSettings::GetDefaultUserDataFolder());
    }
    // Validate() was never called, so the new text has not reached the settings.
    EXPECT_TRUE(Preferences::Read() == m_start);
    dialog->Show();
    TakeScreenshotIfAsked(wxS("options"));
    dialog->Destroy();
}

TEST_F(OptionsDialogTest, OnlyAConfirmedChangeOfLanguageRebuildsTheMainWindow)
{
    // Becomes null once the window is deleted, which a plain pointer could not tell.
    wxWeakRef<MainFrame> first(m_frame);
    // Cancel stores nothing, whatever was changed; OK without another
    // language keeps the window, although the stored language (the
    // system's) is not the number of the language in force.
    const struct
    {
        const char* name;
        int answer;
        Preferences after;
    } cases[] = {
        { "cancel", wxID_CANCEL, m_start },
        { "ok", wxID_OK, { 0, false, false, true, wxS("/data/start/") } },
    };
    for (const auto& test : cases) {
        // Both cases start from the same values. With the box cleared, OK turns { 0, true, false,
        // true } into { 0, false, false, true }, and Cancel leaves it as it was.
        m_start.Write();
        wxTEST_DIALOG(SendMenuCommand(*m_frame, "OptionsMenuItem"),
            ExpectDialog<OptionsDialog>([&test](OptionsDialog& dialog) {
                Box(dialog, "LoadAllLanguages")->SetValue(false);
                return test.answer == wxID_OK ? PressOk(dialog) : test.answer;
            }));
        FlushEvents();
        EXPECT_TRUE(Preferences::Read() == test.after) << test.name;
        EXPECT_EQ(MainFrames(), std::vector<MainFrame*> { m_frame }) << test.name;
        // The language in force is 56 while the stored one is 0, so comparing these two numbers
        // would wrongly report a change.
        EXPECT_EQ(UILanguageManager::Get().GetCurrentLanguage(), 56) << test.name;
    }

    // Danish, confirmed: a new window, in Danish, over the same database.
    Database* database = Database::Get();
    ASSERT_TRUE(database->Load(wxFileName::DirName(s_folder->Path()), 0, nullptr));
    // The folder named here differs from the one loaded, so finding it in the new window shows
    // that it was handed over from the old one.
    m_frame->SetCurrentDatabase(wxS("/games/db/Sample/"), true);
    // Leaves the database modified, so a question about saving would be due if the window closed
    // in the ordinary way; as none is expected below, one would fail the test.
    Database::GetForChange();
    wxTEST_DIALOG(
        SendMenuCommand(*m_frame, "OptionsMenuItem"), ExpectDialog<OptionsDialog>([](OptionsDialog& dialog) {
            ChooseLanguage(dialog, wxS("Danish"));
            return PressOk(dialog);
        }));
    FlushEvents();
    EXPECT_FALSE(first) << "the old window closed without asking to save";
    // From here m_frame points to a deleted window, so the new one has to be found in the
    // toolkit's list.
    const std::vector<MainFrame*> frames = MainFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->GetCurrentFolder(), wxS("/games/db/Sample/"));
    EXPECT_TRUE(frames[0]->IsGameDatabase());
    EXPECT_TRUE(Database::Get()->IsLoaded());
    EXPECT_TRUE(Database::Get()->IsModified());
    EXPECT_EQ(UILanguageManager::Get().GetCurrentLanguage(), 53);
    EXPECT_EQ(EditorSettings::Get().GetLanguage(), 53);
    EXPECT_EQ(wxGetTranslation(wxS("Save Database")), wxS("Gem database"));
}

// A preferences file that cannot be written (a folder in its place) is said,
// naming it and why, whenever the editor writes it with a window to say it
// in: after the options dialog, and as the last main window closes.
TEST_F(OptionsDialogTest, APreferencesFileThatCannotBeWrittenIsSaid)
{
    const wxString path = EditorSettings::GetPreferencesFile();
    if (wxFileExists(path)) {
        ASSERT_TRUE(wxRemoveFile(path));
    }
    // A file of that name would block the folder, hence its removal above. Missing parent folders
    // are created too.
    ASSERT_TRUE(wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL));
    const wxString told
        = wxS("The preferences file ") + path + wxS(" could not be written: ") + wxSysErrorMsgStr(EISDIR) + wxS(".");
    for (const int answer : { wxID_OK, wxID_CANCEL }) {
        // The expectations are met in order: first the options dialog, then the error box, which
        // is due after Cancel as well as after OK.
        wxTEST_DIALOG(SendMenuCommand(*m_frame, "OptionsMenuItem"),
            ExpectDialog<OptionsDialog>(
                [answer](OptionsDialog& dialog) { return answer == wxID_OK ? PressOk(dialog) : answer; }),
            ExpectMessageBox(told, wxS("Vex 2008 Data Editor"), wxOK | wxICON_ERROR));
    }
    wxWeakRef<MainFrame> frame(m_frame);
    wxTEST_DIALOG(m_frame->Close(), ExpectMessageBox(told, wxS("Vex 2008 Data Editor"), wxOK | wxICON_ERROR));
    FlushEvents();
    EXPECT_FALSE(frame) << "the window closed all the same";
    // Frees the path for the tests that follow. It succeeds only on an empty folder, so it also
    // shows that nothing was left inside.
    EXPECT_TRUE(wxFileName::Rmdir(path));
}
