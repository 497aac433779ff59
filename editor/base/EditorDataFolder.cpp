/*
 * Finds the editor's resource folder by climbing from a start folder, and loads the XRC files
 * lying directly in it.
 */
#include "editor/base/EditorDataFolder.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/xrc/xmlres.h>

const wxChar kEditorDataFolderName[] = wxS("editor data");

wxString FindEditorDataFolder(const wxString& startFolder)
{
    wxFileName folder = wxFileName::DirName(startFolder);
    // A relative path would run out of parents too early, so it is made absolute before the climb.
    folder.MakeAbsolute();
    while (folder.DirExists()) {
        wxFileName candidate = folder;
        candidate.AppendDir(kEditorDataFolderName);
        if (candidate.DirExists())
            return candidate.GetFullPath();
        // From /a/b the places tried are /a/b, /a and the root; with no directory left to remove,
        // the root has been tried and the climb ends.
        if (folder.GetDirCount() == 0)
            break;
        folder.RemoveLastDir();
    }
    return wxString();
}

int LoadXrcFiles(const wxString& dataFolder, wxXmlResource& resource)
{
    wxDir dir;
    if (!wxDir::Exists(dataFolder) || !dir.Open(dataFolder))
        return 0;
    int loaded = 0;
    wxString name;
    // A folder named like a resource file is no resource: only files count.
    bool more = dir.GetFirst(&name, wxS("*.xrc"), wxDIR_FILES | wxDIR_HIDDEN);
    while (more) {
        if (resource.LoadFile(wxFileName(dataFolder, name)))
            ++loaded;
        more = dir.GetNext(&name);
    }
    return loaded;
}
