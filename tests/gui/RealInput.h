#ifndef VEX_TESTS_GUI_REALINPUT_H
#define VEX_TESTS_GUI_REALINPUT_H

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// A user's keys and clicks from outside the process: xdotool sends them
// through the X server's test extension, and they reach the editor as a
// keyboard's and a mouse's do. Each call runs xdotool and waits for it
// without running the toolkit's events, so it may be made from any
// handler, inside a modal dialog's loop too.
namespace RealInput {

// xdotool can be run.
bool Available();

// Gives the keyboard to the shown top-level window of that title, as a
// window manager does when a window opens (the virtual display has none).
bool FocusWindowTitled(const wxString& title);
// A shown top-level window has that title.
bool IsWindowTitled(const wxString& title);
// The same for the top-level window that holds window.
bool FocusWindowOf(const wxWindow* window);

// A left click (two for a double click) at a point of the window, in its
// client coordinates; by default its middle.
bool Click(const wxWindow* window, wxPoint at = wxDefaultPosition);
bool DoubleClick(const wxWindow* window, wxPoint at = wxDefaultPosition);
bool RightClick(const wxWindow* window, wxPoint at = wxDefaultPosition);
bool MiddleClick(const wxWindow* window, wxPoint at = wxDefaultPosition);
// Turns the mouse wheel down, towards the user, over a point of the window.
bool TurnWheelDown(const wxWindow* window, int notches, wxPoint at = wxDefaultPosition);

// Types the text as key presses.
bool Type(const wxString& text);
// Presses keys by their X names, "Return", "Tab", "alt+f", "ctrl+a".
bool Keys(const wxString& keys);

} // namespace RealInput

#endif
