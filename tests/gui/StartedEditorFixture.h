#ifndef VEX_TESTS_GUI_STARTEDEDITORFIXTURE_H
#define VEX_TESTS_GUI_STARTEDEDITORFIXTURE_H

#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>

class MainFrame;
class TempFolder;

// The editor started as the program starts (the application's own
// start-up), from a program folder whose data/db holds the sample
// database that scripts/editor offers, with a user data folder of its own.
// Nothing is loaded. Everything the start set up is taken down after the
// test.
class StartedEditorFixture : public EditorDataFixture
{
protected:
    // The sample database is built once for the suite: the build's recipe,
    // 2000 people from seed 2008.
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    void SetUp() override;
    void TearDown() override;

    // The folder of the sample database in the program folder.
    wxString SampleFolder() const;

    // The main window; null once it has closed.
    static MainFrame* FindMainFrame();
    MainFrame* m_frame = nullptr;
    // The user data folder, ending with a separator.
    wxString m_user;

private:
    static inline TempFolder* s_sample = nullptr;
    wxString m_program;
    wxString m_savedUserData;
    std::unique_ptr<CurrentFolderGuard> m_cwd;
};

#endif
