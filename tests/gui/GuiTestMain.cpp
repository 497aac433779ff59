// The main of the GUI tests: a temporary HOME before anything reads
// preferences, the editor's application object initialised on the
// display, any toolkit assertion a test failure, and any modal dialog that
// no wxTEST_DIALOG expects closed with a failure instead of waiting.
#include "app/EditorApplication.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

wxIMPLEMENT_APP_NO_MAIN(EditorApplication);

namespace {
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
    const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << function.utf8_str() << ": "
                                          << condition.utf8_str() << " " << message.utf8_str();
}

// Registered before any wxTEST_DIALOG, so the testing hooks answer first.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (RealDialogs::Allowed())
            return wxID_NONE;
        ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetTitle().utf8_str();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override { }
};

// Windows a test left open are destroyed before the next test starts.
class WindowSweeper : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { DestroyTopLevelWindows(); }
};

void SetTemporaryHome(const TempFolder& home)
{
    const std::string& path = home.Path();
    ::setenv("HOME", path.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.MakeFolder(".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", home.MakeFolder(".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", home.MakeFolder(".cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", home.MakeFolder(".local/state").c_str(), 1);
    // The same language for every run: the C locale, whatever the machine's.
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANGUAGE");
    // Keep the desktop's settings and accessibility services out of the tests.
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    ::setenv("NO_AT_BRIDGE", "1", 1);
    // No test draws with OpenGL: GTK need not load the GL drivers, half of
    // what a test process spends starting.
    ::setenv("GDK_GL", "disable", 1);
}
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    auto home = std::make_unique<TempFolder>();
    if (home->Path().empty())
        return 1;
    SetTemporaryHome(*home);
    wxSetAssertHandler(FailOnAssert);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The GUI tests need a display (run them under xvfb-run -a).\n");
        return 1;
    }
    // Messages go to the test output, never into a message box.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The editor reads PNG pictures from its first moment; so does every test,
    // whatever ran before it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    int result = 0;
    {
        UnexpectedDialogHook unexpectedDialogs;
        unexpectedDialogs.Register();
        ::testing::UnitTest::GetInstance()->listeners().Append(new WindowSweeper);
        result = RUN_ALL_TESTS();
        wxTheApp->OnExit();
        unexpectedDialogs.Unregister();
    }
    wxEntryCleanup();
    return result;
}
