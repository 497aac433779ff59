/*
 * Builds the replaced text beside the original and swaps it in at the end, so a call that replaces
 * nothing leaves text untouched.
 */
#include "core/StringPlaceholder.h"

bool ReplaceStringPlaceholder(wxString& text, const wxString& replacement, int number)
{
    const wxString marker = wxString::Format("[%%string#%d", number);
    wxString result;
    size_t from = 0;
    bool replaced = false;
    for (;;) {
        const size_t at = text.find(marker, from);
        if (at == wxString::npos)
            break;
        const size_t close = text.find(']', at + marker.length());
        if (close == wxString::npos)
            break;
        result.append(text, from, at - from);
        result.append(replacement);
        // The next copied stretch starts after the bracket, which drops the whole placeholder from
        // the result.
        from = close + 1;
        replaced = true;
    }
    if (!replaced)
        return false;
    result.append(text, from, wxString::npos);
    text.swap(result);
    return true;
}
