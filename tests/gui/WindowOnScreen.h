#ifndef VEX_TESTS_GUI_WINDOWONSCREEN_H
#define VEX_TESTS_GUI_WINDOWONSCREEN_H

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// A window as the display shows it, asked of the X server: under a window
// manager a window is framed and placed by the manager, after the toolkit
// asked for it, and the toolkit learns the frame only then
// (tests/gui/on-own-display runs one when asked).

// A window manager manages the display.
bool WindowManagerRuns();

// Waits, for as long as the toolkit is at work, until window is shown on
// the display at the size the toolkit gave it and, under a window manager,
// in the manager's frame, the toolkit knowing that frame; then lets the
// toolkit handle what followed. False when that never came.
bool WaitUntilOnScreen(wxTopLevelWindow& window);

// Waits, as WaitUntilOnScreen, until the display also shows window (its
// frame, under a window manager) where the toolkit last put it: a move
// asked of a shown window reaches the display after a round trip through
// the manager. False when that never came.
bool WaitUntilPlaced(wxTopLevelWindow& window);

// window's inside (what the toolkit draws, menus included) on the screen,
// as the X server tells it; empty when it is not shown.
wxRect InsideOnScreen(const wxTopLevelWindow& window);
// The same with the window manager's frame around it.
wxRect FramedOnScreen(const wxTopLevelWindow& window);

#endif
