#ifndef VEX_EDITOR_BROWSERLINK_H
#define VEX_EDITOR_BROWSERLINK_H

#include <wx/string.h>

// Whether address is an absolute http or https address with a host and no
// space or control character: the only links the editor hands to a browser.
bool IsBrowsableLink(const wxString& address);

// Opens a browsable address in the desktop's browser: the address goes to
// xdg-open as one argument, with no shell between. Any other address is
// refused. A failure is logged; false when refused or not started.
bool OpenInBrowser(const wxString& address);

#endif
