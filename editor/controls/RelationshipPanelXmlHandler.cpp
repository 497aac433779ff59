/*
 * Turns a resource node of class RelationshipPanel into a live panel: CanHandle claims the node,
 * then DoCreateResource creates the panel, sets its relationship type and applies the common
 * window properties.
 */
#include "editor/controls/RelationshipPanelXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/controls/RelationshipPanel.h"

#include <cstdint>

wxIMPLEMENT_DYNAMIC_CLASS(RelationshipPanelXmlHandler, wxXmlResourceHandler);

RelationshipPanelXmlHandler::RelationshipPanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* RelationshipPanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(panel, RelationshipPanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    // The mask keeps the low byte: 70 stays 70, and 257 becomes 1.
    panel->SetRelationshipType(static_cast<uint8_t>(GetLong(wxS("RelationshipType"), 1) & 0xFF));
    SetupWindow(panel);
    CreateChildren(panel);
    return panel;
}

bool RelationshipPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("RelationshipPanel"));
}
