/*
 * Creates colour panels from XRC nodes, registering the styles first so that GetStyle can parse
 * them.
 */
#include "editor/kits/ColourEditPanelXmlHandler.h"

#include "editor/kits/ColourEditPanel.h"
#include "editor/controls/CompositePanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(ColourEditPanelXmlHandler, wxXmlResourceHandler);

ColourEditPanelXmlHandler::ColourEditPanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* ColourEditPanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(panel, ColourEditPanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    SetupWindow(panel);
    // Comes after Create, since the node's child windows need an existing parent window.
    CreateChildren(panel);
    return panel;
}

bool ColourEditPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("ColourEditPanel"));
}
