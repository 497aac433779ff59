#ifndef VEX_TESTS_MONKEY_WINDOWKINDS_H
#define VEX_TESTS_MONKEY_WINDOWKINDS_H

#include <wx/string.h>

#include <random>
#include <vector>

class MainFrame;

// The windows a monkey run keeps coming back to: the main window showing a
// record of one kind (in any of its sections that has a panel), the
// search section, or one of the dialogs (the database chooser, the
// options, a filter dialog, a record picker's search dialog).
struct WindowKind
{
    wxString name;
    int recordType = 0; // a record kind shown in the main window; 0 for the others
};

// Every kind: each record kind the panel table serves, then the others.
std::vector<WindowKind> AllWindowKinds();
// The kind of that name; false when there is none.
bool FindWindowKind(const wxString& name, WindowKind& kind);

// Brings a window of the kind up, as a user on the way there would: a
// random record of the kind in a random section, a random search
// section, or the command that opens the dialog (queued, so the dialog
// runs from the event loop). Answers what it did, for the log.
wxString BringUp(const WindowKind& kind, MainFrame& frame, std::mt19937& random);

// Sends the menu command with that id to the main window from the event
// loop, as its menu would: not while a modal dialog has disabled the window.
void QueueMenuCommand(MainFrame& frame, int id);

#endif
