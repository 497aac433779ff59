/*
 * Lets an XRC resource place a KitImage: a node of that class is claimed by CanHandle and built,
 * with its children, by DoCreateResource.
 */
#include "editor/kits/KitImageXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/kits/KitImage.h"

wxIMPLEMENT_DYNAMIC_CLASS(KitImageXmlHandler, wxXmlResourceHandler);

KitImageXmlHandler::KitImageXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* KitImageXmlHandler::DoCreateResource()
{
    // Uses the instance the caller gave the loader, if any, and allocates one otherwise.
    XRC_MAKE_INSTANCE(panel, KitImage)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    SetupWindow(panel);
    CreateChildren(panel);
    return panel;
}

bool KitImageXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("KitImage"));
}
