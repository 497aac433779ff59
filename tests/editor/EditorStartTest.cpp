/*
 * Starts the application through OnInit from different current folders, as a user would start it.
 * One test has a data folder above the start and expects the main frame, one has none and expects
 * a single error message, and the last checks the warning about an unreadable preferences file.
 * Windows, signal handlers and the preferences file outlive a test, so each test clears up what it
 * leaves or what it might find.
 */
#include "app/EditorApplication.h"
#include "editor/base/EditorSettings.h"
#include "editor/frame/MainFrame.h"
#include "gui/ExpectMessageBox.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <csignal>

namespace {
// Frames waiting for their deletion are found too, so the null check of the second test relies on
// the first having really got rid of its windows.
MainFrame* FindMainFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<MainFrame*>(window))
            return frame;
    return nullptr;
}
}

TEST(EditorStartTest, StartedBelowTheDataFolderShowsTheMainFrame)
{
    TempFolder root;
    const std::string data = root.MakeFolder("editor data");
    wxArrayString resources;
    wxDir::GetAllFiles(SourceResourcesFolder(), &resources, wxS("*.xrc"), wxDIR_FILES);
    // An empty list would let the copy loop pass without doing anything, and the failure would
    // show only later in OnInit.
    ASSERT_FALSE(resources.empty());
    for (const wxString& file : resources)
        ASSERT_TRUE(wxCopyFile(file, wxString::FromUTF8(data) + wxS("/") + wxFileName(file).GetFullName()));
    // Lies two folders below the root that holds "editor data", so OnInit has to walk upwards to
    // find it.
    const std::string start = root.MakeFolder("databases/one");

    // A write past a file-size limit must fail rather than end the editor.
    void (*const formerHandler)(int) = std::signal(SIGXFSZ, SIG_DFL);
    // SIGXFSZ was set to its default just before, so finding it ignored afterwards proves that
    // OnInit did it. The result is kept in a variable and asserted only once the former handler is
    // back, because a failed ASSERT leaves the test at once.
    bool started = false;
    {
        CurrentFolderGuard cwd(wxString::FromUTF8(start));
        started = wxGetApp().OnInit();
    }
    // One call does two things: it returns the handler that OnInit installed and restores the one
    // from before the test.
    void (*const startedHandler)(int) = std::signal(SIGXFSZ, formerHandler);
    EXPECT_EQ(startedHandler, SIG_IGN);
    ASSERT_TRUE(started);
    EXPECT_EQ(wxGetApp().GetDataFolder(), wxString::FromUTF8(data) + wxS("/"));
    MainFrame* frame = FindMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), wxS("Vex 2008 Data Editor v8.0.2 - Vex 2008 Data Editor - About"));
    TakeScreenshotIfAsked(wxS("first-frame"));
    DestroyTopLevelWindows();
}

TEST(EditorStartTest, StartedWithoutDataFolderShowsTheMessageOnceAndWritesNoPreferences)
{
    TempFolder root;
    const std::string start = root.MakeFolder("somewhere/else");
    // A file left by an earlier test would make the later check for its absence fail.
    if (wxFileExists(EditorSettings::GetPreferencesFile()))
        wxRemoveFile(EditorSettings::GetPreferencesFile());

    // Starts as true so that only the return value of OnInit can turn it to false.
    bool started = true;
    {
        CurrentFolderGuard cwd(wxString::FromUTF8(start));
        wxTEST_DIALOG(started = wxGetApp().OnInit(),
            ExpectMessageBox(wxS("Unable to load resources!\nCouldn't find the data folder!"),
                wxS("Vex 2008 Data Editor"), wxOK | wxICON_ERROR));
    }
    EXPECT_FALSE(started);
    EXPECT_FALSE(wxFileExists(EditorSettings::GetPreferencesFile()));
    EXPECT_EQ(FindMainFrame(), nullptr);
}

// A preferences file that is no configuration: the editor starts with the
// defaults and tells, once, which file it could not read and that it will
// write it anew.
TEST(EditorStartTest, APreferencesFileThatCannotBeReadIsToldOnce)
{
    const wxString path = EditorSettings::GetPreferencesFile();
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    {
        // The inner scope closes the file, so its content is complete before the settings read it.
        wxFile file(path, wxFile::write);
        ASSERT_TRUE(file.Write(wxS("[Vex 2008 Data Editor]\nLanguage=53\n[broken\n")));
    }
    EditorSettings settings;
    EXPECT_EQ(settings.GetLanguage(), 0);
    const wxString told = wxS("The preferences file ") + path
        + wxS(" could not be read: it is not a valid preferences file.\n\nThe editor starts with the default "
              "preferences and will write the file anew.");
    wxTEST_DIALOG(EditorApplication::TellUnreadPreferences(settings, nullptr),
        ExpectMessageBox(told, wxS("Vex 2008 Data Editor"), wxOK | wxICON_WARNING));
    // Once: a second call shows nothing (an unexpected dialog fails).
    EditorApplication::TellUnreadPreferences(settings, nullptr);
    // Written anew: the next start reads it.
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(EditorSettings().TakeReadFailure(), wxString());
    // Closing comes before the removal, because the destructor of an open object writes the
    // preferences and would bring the file back at the end of the test.
    settings.Close();
    wxRemoveFile(path);
}
