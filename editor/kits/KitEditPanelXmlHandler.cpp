/*
 * Turns a KitEditPanel node of an XRC resource into a window: CanHandle claims the node, then
 * DoCreateResource makes the panel and the children nested in it.
 */
#include "editor/kits/KitEditPanelXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/kits/KitEditPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(KitEditPanelXmlHandler, wxXmlResourceHandler);

KitEditPanelXmlHandler::KitEditPanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* KitEditPanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(panel, KitEditPanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    SetupWindow(panel);
    // The children take the panel as their parent window, so this must follow Create.
    CreateChildren(panel);
    return panel;
}

bool KitEditPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("KitEditPanel"));
}
