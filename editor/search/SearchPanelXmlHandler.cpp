/*
 * Lets an XRC resource contain a SearchPanel: CanHandle claims nodes of that class, and
 * DoCreateResource builds the panel with the node's position, size, style and name.
 */
#include "editor/search/SearchPanelXmlHandler.h"

#include "editor/search/SearchPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(SearchPanelXmlHandler, wxXmlResourceHandler);

SearchPanelXmlHandler::SearchPanelXmlHandler()
{
    XRC_ADD_STYLE(wxTAB_TRAVERSAL);
    XRC_ADD_STYLE(wxWS_EX_VALIDATE_RECURSIVELY);
    AddWindowStyles();
}

wxObject* SearchPanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(panel, SearchPanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(wxS("style"), wxTAB_TRAVERSAL),
        GetName());
    SetupWindow(panel);
    // Needs the created panel, which becomes the parent of the node's children.
    CreateChildren(panel);
    return panel;
}

bool SearchPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("SearchPanel"));
}
