#ifndef VEX_EDITOR_EDITORAPPLICATION_H
#define VEX_EDITOR_EDITORAPPLICATION_H

#include <wx/app.h>
#include <wx/string.h>

// The editor's application object: finds the "editor data" folder, loads
// the interface language and every XRC file of that folder, and shows the
// main window. At exit it releases the editor's services before the
// toolkit cleans up.
class EditorApplication : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;

    // Registers the XRC and image handlers, finds the data folder, loads the
    // languages on offer, switches to the preferred one and loads every
    // "*.xrc" of the folder. False only when no "editor data" folder was
    // found, and then nothing else is loaded and the preferences are not read.
    bool LoadResources();

    // language is a number as the preferences keep it (0, 53, 56 or 121).
    // True when the interface language changed; then panels and dialogs
    // are built again from the resources, and with newMainWindow a new main
    // window is shown (closing the old one is the caller's task).
    bool SetLanguage(int language, bool newMainWindow);

    // The "editor data" folder found at start-up, ending with a separator.
    const wxString& GetDataFolder() const { return m_dataFolder; }

    // Writes the preferences and destroys what holds windows, records or
    // toolkit objects, in an order where nothing outlives what it refers
    // to; OnExit calls it before the toolkit's own clean-up.
    void ReleaseServices();

private:
    wxString m_dataFolder;
};

wxDECLARE_APP(EditorApplication);

#endif
