#ifndef VEX_EDITOR_EDITORAPPLICATION_H
#define VEX_EDITOR_EDITORAPPLICATION_H

#include "editor/base/EditorHost.h"

#include <wx/app.h>
#include <wx/string.h>

class EditorSettings;

// The editor's application object: finds the "editor data" folder, loads
// the interface language and every XRC file of that folder, and shows the
// main window; it hands the record panels' factory table to the panel
// cache. At exit it releases the editor's services before the
// toolkit cleans up.
class EditorApplication : public wxApp, public EditorHost
{
public:
    // Hands the record panels' factory table to the panel cache, once, so
    // that tests may put stand-ins in front of it for as long as they run,
    // starts the watch over typed values (PendingReport), and asks the
    // toolkit, before it starts, for scrollbars that stay in sight.
    EditorApplication();

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // The program's entry asks for this before the toolkit starts: at exit,
    // once the preferences are written, the process ends at once with the
    // event loop's code, leaving the Database, the toolkit and the static
    // objects to the system instead of freeing them block by block (a
    // game-size database alone takes a third of a second). Whatever calls
    // OnExit itself (the tests) keeps the whole release, and so does a
    // build with the sanitizers, whose leak check must see every block.
    static void EndProcessAtExit() { s_endProcessAtExit = true; }
    bool EndsProcessAtExit() const override;

    // Registers the XRC and image handlers, finds the data folder, loads the
    // languages on offer, switches to the preferred one and loads every
    // "*.xrc" of the folder. False only when no "editor data" folder was
    // found, and then nothing else is loaded and the preferences are not read.
    bool LoadResources();

    // After the main window is shown: tells the user, once, that the
    // preferences file could not be read and will be written anew.
    static void TellUnreadPreferences(EditorSettings& settings, wxWindow* parent);

    bool SetLanguage(int language, bool newMainWindow) override;
    const wxString& GetDataFolder() const override { return m_dataFolder; }

    // Writes the preferences and destroys what holds windows, records or
    // toolkit objects, in an order where nothing outlives what it refers
    // to; OnExit calls it before the toolkit's own clean-up.
    void ReleaseServices();

private:
    // The part of the release the user's files need: the caches that hold
    // windows and records, then the preferences written.
    void ReleaseWindowsAndWritePreferences();

    static inline bool s_endProcessAtExit = false;
    wxString m_dataFolder;
    int m_exitCode = 0;
};

wxDECLARE_APP(EditorApplication);

#endif
