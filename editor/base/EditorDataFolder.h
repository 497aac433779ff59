#ifndef VEX_EDITOR_EDITORDATAFOLDER_H
#define VEX_EDITOR_EDITORDATAFOLDER_H

#include <wx/string.h>

class wxXmlResource;

// The name of the folder that holds the editor's resources.
extern const wxChar kEditorDataFolderName[];

// Walks up from startFolder (itself first) to the first folder holding a
// folder named "editor data" and answers that folder's full path, ending
// with a separator; empty when no folder up to the root holds one.
wxString FindEditorDataFolder(const wxString& startFolder);

// Loads every file matching "*.xrc" in the folder itself (not in its
// subfolders) into resource and answers how many loaded. A file that fails
// to load is left out; a folder that cannot be listed loads nothing.
int LoadXrcFiles(const wxString& dataFolder, wxXmlResource& resource);

#endif
