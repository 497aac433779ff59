/*
 * Lets an XRC resource contain a section area: nodes are claimed by class name, and the window is
 * created under the parent being loaded before the node's children are built inside it.
 */
#include "editor/frame/SectionPanelXmlHandler.h"

#include "editor/frame/SectionPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(SectionPanelXmlHandler, wxXmlResourceHandler);

SectionPanelXmlHandler::SectionPanelXmlHandler()
{
    XRC_ADD_STYLE(wxTAB_TRAVERSAL);
    XRC_ADD_STYLE(wxWS_EX_VALIDATE_RECURSIVELY);
    AddWindowStyles();
}

wxObject* SectionPanelXmlHandler::DoCreateResource()
{
    // An instance handed to the loader is filled in; otherwise a new one is made.
    XRC_MAKE_INSTANCE(panel, SectionPanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    SetupWindow(panel);
    CreateChildren(panel);
    return panel;
}

bool SectionPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("SectionPanel"));
}
