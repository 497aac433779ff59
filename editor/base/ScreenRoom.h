#ifndef VEX_EDITOR_SCREENROOM_H
#define VEX_EDITOR_SCREENROOM_H

#include <wx/gdicmn.h>

class wxScrolledWindow;
class wxTopLevelWindow;
class wxWindow;

// The room a window has on the screen: the work area of its display (the
// screen less the desktop's panels), and the window manager's frame around
// a top-level window (its title bar and borders).

// The work area of the display that shows window, or of the first display
// when it is on none (or null).
wxRect WorkAreaFor(const wxWindow* window);

// The width and the height the window manager's frame adds to window; 0 by
// 0 while the toolkit does not know them. The manager tells them only once
// a window is on screen (an earlier window of the same kind tells them for
// the next), and without a window manager there is none.
wxSize WindowFrameSize(const wxTopLevelWindow& window);
bool IsWindowFrameKnown(const wxTopLevelWindow& window);

// What window's size adds to its inside (menus, the frame): while its own
// frame is not known, the frame of a window whose frame is stands in.
wxSize AroundInside(const wxTopLevelWindow& window);

// Sizes a dialog laid out by its sizer to what it holds, within the work
// area of the display it opens on, the window manager's frame included as
// far as known (AroundInside). body is the part that scrolls when the room
// is short; the rest of the dialog (its buttons) keeps its size and stays
// in view. body must have a proportion in the dialog's sizer.
void FitDialogInWorkArea(wxTopLevelWindow& dialog, wxScrolledWindow& body);

#endif
