/*
 * Tests whether an address is a web link and starts the desktop's opener only for one that passes,
 * logging a refusal or a failed start.
 */
#include "editor/base/BrowserLink.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/uri.h>
#include <wx/utils.h>

bool IsBrowsableLink(const wxString& address)
{
    for (wxUniChar c : address)
        if (c.GetValue() <= 0x20 || c.GetValue() == 0x7f)
            return false;
    const wxString lower = address.Lower();
    if (!lower.StartsWith(wxS("http://")) && !lower.StartsWith(wxS("https://")))
        return false;
    const wxURI uri(address);
    return uri.HasServer() && !uri.GetServer().empty();
}

bool OpenInBrowser(const wxString& address)
{
    if (!IsBrowsableLink(address)) {
        wxLogError(_("The link \"%s\" is not a web address and was not opened."), address);
        return false;
    }
    const wxString program = wxS("xdg-open");
    const wchar_t* argv[] = { program.wc_str(), address.wc_str(), nullptr };
    // An asynchronous start returns without waiting, so true means the opener started, not that a
    // page appeared.
    if (wxExecute(argv, wxEXEC_ASYNC) <= 0) {
        wxLogError(_("No web browser could be started for \"%s\"."), address);
        return false;
    }
    return true;
}
