/*
 * Prepares a temporary "editor data" folder of symbolic links, so that the application's own
 * loading runs on the source tree's resources while a test can add entries beside them. SetUp must
 * run before the other methods, since it creates the folder and the start folder that
 * LoadResources switches to.
 */
#include "gui/EditorDataFixture.h"

#include "app/EditorApplication.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/UILanguageManager.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MoFile.h"

#include <wx/dir.h>

#include <fstream>
#include <unistd.h>

void EditorDataFixture::SetUp()
{
    const std::string data = m_root.MakeFolder("editor data");
    const wxString source = SourceResourcesFolder();
    wxDir dir(source);
    wxString name;
    // wxDir's default flags list files, hidden ones and subfolders but not "." and "..", so a
    // subfolder is linked as a whole.
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
        ASSERT_EQ(::symlink((source + name).utf8_str(), (data + "/" + name.utf8_string()).c_str()), 0);
    m_start = wxString::FromUTF8(m_root.MakeFolder("work/here"));
    UseFreshXmlResource();
}

void EditorDataFixture::TearDown()
{
    UILanguageManager::Get().Release();
    EditorSettings::Get().SetLanguage(0);
    // Drops what the test loaded into the global resource object.
    UseFreshXmlResource();
}

wxString EditorDataFixture::DataFolder() const
{
    return wxString::FromUTF8(m_root.Path()) + wxS("/editor data/");
}

void EditorDataFixture::AddCatalogue(
    const std::string& code, const std::vector<std::pair<std::string, std::string>>& translations)
{
    ASSERT_TRUE(
        WriteMoFile(m_root.MakeFolder("editor data/languages/" + code) + "/data editor.mo", translations));
}

void EditorDataFixture::AddFile(const std::string& name, const std::string& text)
{
    std::ofstream(m_root / ("editor data/" + name)) << text;
}

bool EditorDataFixture::LoadResources()
{
    // The guard lives until the result is computed, then restores the caller's folder.
    CurrentFolderGuard cwd(m_start);
    return wxGetApp().LoadResources();
}
