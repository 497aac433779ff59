/*
 * Shows HTML pages whose locations are relative to the editor's data folder, and passes clicked
 * links to the desktop's browser.
 */
#include "editor/EditorHtml.h"

#include "editor/BrowserLink.h"
#include "editor/EditorApplication.h"

wxIMPLEMENT_DYNAMIC_CLASS(EditorHtml, wxHtmlWindow);

bool EditorHtml::LoadPage(const wxString& location)
{
    return wxHtmlWindow::LoadPage(wxGetApp().GetDataFolder() + location);
}

void EditorHtml::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    OpenInBrowser(link.GetHref());
}
