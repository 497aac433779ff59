/*
 * Reaches the editor's host through the toolkit's global application object.
 */
#include "editor/base/EditorHost.h"

#include <wx/app.h>

EditorHost* EditorHost::Get()
{
    // A null wxTheApp, before the application exists, also casts to null.
    return dynamic_cast<EditorHost*>(wxTheApp);
}

wxString GetEditorDataFolder()
{
    const EditorHost* host = EditorHost::Get();
    return host != nullptr ? host->GetDataFolder() : wxString();
}
