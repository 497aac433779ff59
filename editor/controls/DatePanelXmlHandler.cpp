/*
 * Creates date panels from resource nodes: CanHandle claims the node, then DoCreateResource builds
 * the panel and its children.
 */
#include "editor/controls/DatePanelXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/controls/DatePanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(DatePanelXmlHandler, wxXmlResourceHandler);

DatePanelXmlHandler::DatePanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* DatePanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(panel, DatePanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    // Applies the node's common window properties, which needs the window Create has just made.
    SetupWindow(panel);
    CreateChildren(panel);
    return panel;
}

bool DatePanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("DatePanel"));
}
