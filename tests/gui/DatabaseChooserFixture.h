#ifndef VEX_TESTS_GUI_DATABASECHOOSERFIXTURE_H
#define VEX_TESTS_GUI_DATABASECHOOSERFIXTURE_H

#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"

#include <wx/string.h>

#include <memory>
#include <string>

class SelectDatabaseDialog;

// The editor's resources, a program folder as the working folder (its
// data/db holds the databases that came with the game) and a user data
// folder of its own, given back after the test.
class DatabaseChooserFixture : public EditorDataFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A database folder under the temporary root ("program/data/db/Game",
    // "user/db/Mine") with stand-ins of the files every load reads and a
    // description naming it name; its full path ending with a separator.
    wxString AddDatabase(const std::string& folder, const std::string& name, const std::string& author = "");
    // The "db" folder of the user data folder.
    std::string UserDb() const { return m_user + "/db"; }

    std::string m_program;
    std::string m_user;

private:
    wxString m_savedUserData;
    std::unique_ptr<CurrentFolderGuard> m_cwd;
};

// In the chooser: the list's item texts, and choosing one as a click does.
wxArrayString ListedNames(SelectDatabaseDialog& chooser);
bool ChooseDatabase(SelectDatabaseDialog& chooser, const wxString& name);

#endif
