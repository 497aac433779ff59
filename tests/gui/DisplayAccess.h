#ifndef VEX_TESTS_GUI_DISPLAYACCESS_H
#define VEX_TESTS_GUI_DISPLAYACCESS_H

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

// Talking to the X display itself, as a user's screen and window manager
// would, over a connection of the test's own.

// What the display shows in area (screen coordinates), read back from the
// server; an invalid image when it cannot be read. (The toolkit's screen
// DC answers the pixels of its first read ever after.)
wxImage GrabScreen(const wxRect& area);

// Asks the top-level window titled title to close, as a window manager's
// close button does (a WM_DELETE_WINDOW message). False when no such
// window is mapped.
bool RequestWindowClose(const wxString& title);

#endif
