#include "editor/help/EditorHtml.h"

#include "editor/app/BrowserLink.h"
#include "editor/app/EditorApplication.h"

wxIMPLEMENT_DYNAMIC_CLASS(EditorHtml, wxHtmlWindow);

bool EditorHtml::SetPage(const wxString& source)
{
    if (!wxHtmlWindow::SetPage(source))
        return false;
    CreateLayout();
    return true;
}

bool EditorHtml::LoadPage(const wxString& location)
{
    return wxHtmlWindow::LoadPage(wxGetApp().GetDataFolder() + location);
}

void EditorHtml::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    OpenInBrowser(link.GetHref());
}
