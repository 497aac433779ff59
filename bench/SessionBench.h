#ifndef VEX_BENCH_SESSIONBENCH_H
#define VEX_BENCH_SESSIONBENCH_H

#include <wx/string.h>

// What a user feels at the two ends of a session, in milliseconds (medians
// over sessions, each a process of its own running the editor's
// application object, so that nothing the bench did before is warm): from
// a double click on a player in the search list until the player data
// section is drawn, in an editor that has shown no record yet (the first
// section it shows, its panel not built before); and from
// closing the main window, the folder loaded, until the process has ended.
struct SessionFigures
{
    double firstSectionMilliseconds = 0;
    double exitMilliseconds = 0;
};

// The option that makes the program run one session instead of the bench.
extern const char kSessionOption[];

// Runs program (this bench) with kSessionOption and the folder once per
// timed run and reads its figures; false when a session failed.
bool MeasureSessions(const char* program, const wxString& folder, SessionFigures& figures);

// The session's side, run by main on kSessionOption: starts the editor on
// the display, loads the folder under the progress dialog, lists every
// person, opens a player with a double click and closes the main window,
// printing its figures on the way. Answers the process's exit code.
int RunSession(const char* program, const wxString& folder);

#endif
