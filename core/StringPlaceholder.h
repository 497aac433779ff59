#ifndef VEX_CORE_STRINGPLACEHOLDER_H
#define VEX_CORE_STRINGPLACEHOLDER_H

#include <wx/string.h>

// Replaces every "[%string#N ... ]" placeholder of number N by replacement
// in one forward pass; a replacement is never searched again. A marker with
// no closing bracket after it ends the pass and stays. True when at least
// one placeholder was replaced.
bool ReplaceStringPlaceholder(wxString& text, const wxString& replacement, int number);

#endif
