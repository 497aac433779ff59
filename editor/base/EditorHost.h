#ifndef VEX_EDITOR_EDITORHOST_H
#define VEX_EDITOR_EDITORHOST_H

#include <wx/string.h>

// What the editor's windows ask of the program that runs them, without
// knowing its start-up: where its "editor data" folder is and a switch of
// the interface language. The application object implements it; a test
// program that runs another application object has none.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // The running application's host, or null when it is not the editor.
    static EditorHost* Get();

    // The "editor data" folder found at start-up, ending with a separator;
    // empty before it was found.
    virtual const wxString& GetDataFolder() const = 0;

    // language is a number as the preferences keep it (0, 53, 56 or 121).
    // True when the interface language changed; then panels and dialogs
    // are built again from the resources, and with newMainWindow a new main
    // window is shown (closing the old one is the caller's task).
    virtual bool SetLanguage(int language, bool newMainWindow) = 0;

    // The process ends at once when its last main window has closed, the
    // user's files settled: that window need not be taken down control by
    // control first.
    virtual bool EndsProcessAtExit() const = 0;
};

// The data folder of the running editor; empty when there is none yet.
wxString GetEditorDataFolder();

#endif
