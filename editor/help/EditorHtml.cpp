/*
 * Adjusts how wxHtmlWindow lays out a page, finds it and follows links.
 */
#include "editor/help/EditorHtml.h"

#include "editor/base/BrowserLink.h"
#include "editor/base/EditorHost.h"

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
    return wxHtmlWindow::LoadPage(GetEditorDataFolder() + location);
}

void EditorHtml::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    // The base class is not called, as it would load the link into this view.
    OpenInBrowser(link.GetHref());
}
