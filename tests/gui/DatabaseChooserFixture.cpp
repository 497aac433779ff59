/*
 * Builds a temporary world for testing the database chooser: a program folder made current, a user
 * data folder registered in EditorSettings, and database folders written on demand. SetUp keeps
 * the old user data folder and TearDown puts it back, so tests share the global settings without
 * leaving a trace there. The two free functions work on an open chooser through its list box,
 * reading the items or selecting one and sending the event.
 */
#include "gui/DatabaseChooserFixture.h"

#include "editor/base/EditorSettings.h"
#include "editor/base/XrcControl.h"
#include "editor/database/DatabaseCatalogue.h"
#include "editor/database/SelectDatabaseDialog.h"

#include <wx/listbox.h>

#include <fstream>

// The working folder changes last, after LoadResources has run under its own folder guard and both
// temporary folders exist.
void DatabaseChooserFixture::SetUp()
{
    EditorDataFixture::SetUp();
    ASSERT_TRUE(LoadResources());
    m_program = m_root.MakeFolder("program");
    m_user = m_root.MakeFolder("user");
    m_savedUserData = EditorSettings::Get().GetUserDataFolder();
    EditorSettings::Get().SetUserDataFolder(wxString::FromUTF8(m_user) + wxS("/"));
    m_cwd = std::make_unique<CurrentFolderGuard>(wxString::FromUTF8(m_program));
}

void DatabaseChooserFixture::TearDown()
{
    DestroyTopLevelWindows();
    DatabaseCatalogue::Get().Clear();
    m_cwd.reset();
    EditorSettings::Get().SetUserDataFolder(m_savedUserData);
    EditorDataFixture::TearDown();
}

wxString DatabaseChooserFixture::AddDatabase(
    const std::string& folder, const std::string& name, const std::string& author)
{
    const std::string path = m_root.MakeFolder(folder);
    for (const char* file : { "server_db.dat", "people_db.dat", "lang_db.dat" })
        std::ofstream(path + "/" + file) << "x";
    // The description file is named after its folder: "program/data/db/Game" gives
    // "Game/Game.xml".
    const std::string last = path.substr(path.rfind('/') + 1);
    std::ofstream(path + "/" + last + ".xml")
        << "<?xml version=\"1.0\"?><properties><string id=\"name\" value=\"" << name
        << "\"/><string id=\"author\" value=\"" << author << "\"/><string id=\"description\">About " << name
        << "<return/>Second line</string><string id=\"version\" value=\"1.0\"/></properties>";
    return wxString::FromUTF8(path) + wxS("/");
}

wxArrayString ListedNames(SelectDatabaseDialog& chooser)
{
    auto* list = FindXrcControl<wxListBox>(&chooser, "DatabaseList");
    return list != nullptr ? list->GetStrings() : wxArrayString();
}

bool ChooseDatabase(SelectDatabaseDialog& chooser, const wxString& name)
{
    auto* list = FindXrcControl<wxListBox>(&chooser, "DatabaseList");
    // The match is case-sensitive, so "game" does not find "Game"; a missing list also ends as
    // wxNOT_FOUND.
    const int item = list != nullptr ? list->FindString(name, true) : wxNOT_FOUND;
    if (item == wxNOT_FOUND)
        return false;
    // Selecting an item from code sends no event, so the one a click would cause is built by hand
    // below.
    list->SetSelection(item);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(item);
    event.SetClientObject(list->GetClientObject(item));
    list->HandleWindowEvent(event);
    return true;
}
