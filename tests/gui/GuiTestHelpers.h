#ifndef VEX_TESTS_GUI_GUITESTHELPERS_H
#define VEX_TESTS_GUI_GUITESTHELPERS_H

#include <wx/event.h>
#include <wx/string.h>
#include <wx/toplevel.h>

#include <set>

class wxWindow;

// The resources folder of the source tree, laid out as "editor data".
wxString SourceResourcesFolder();

// Sends a command event of type from control, as the control itself would:
// the control's id, the control as event object, processed at once through
// the control's own event handler (so it climbs to its parents). Answers
// whether a handler processed it.
bool SendCommand(wxWindow* control, wxEventType type, int intValue = 0, const wxString& text = wxString());

// Lets the toolkit run pending events, paints and idle handlers.
void FlushEvents();

// Presses Tab until the focus comes back where it started (300 presses at
// the most); answers every window that had it.
std::set<wxWindow*> TabThroughEverything();

// Destroys every top-level window and lets the toolkit finish the job.
// The test main does it after each test too, so no window outlives its test.
void DestroyTopLevelWindows();

// With VEX_SCREENSHOT_DIR set, saves a picture of the whole screen as
// name.png in that folder (after FlushEvents); nothing otherwise.
void TakeScreenshotIfAsked(const wxString& name);
// The same, cut to the top-level window that holds window (a dialog
// opened over it is in the middle of it).
void TakeWindowScreenshotIfAsked(const wxString& name, const wxWindow* window);

// The modal dialog of class T open now; null when none.
template <class T> T* OpenModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Runs a block with another working directory, restored on leaving.
class CurrentFolderGuard
{
public:
    explicit CurrentFolderGuard(const wxString& folder);
    ~CurrentFolderGuard();

    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    wxString m_previous;
};

// While one lives, modal dialogs are shown and wait for the user (real
// input, InputScript) instead of being failed and cancelled by the test
// main.
class RealDialogs
{
public:
    RealDialogs();
    ~RealDialogs();

    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

    static bool Allowed();

private:
    static inline int s_count = 0;
};

// Replaces the global XRC resource object by an empty one (no handlers, no
// files), so that a test loads resources from a clean state.
void UseFreshXmlResource();

#endif
