/*
 * Builds a SpinCtrlPanel from its resource node: DoCreateResource creates the panel, hands it the
 * invalid value and the limits, then applies the common window properties.
 */
#include "editor/controls/SpinCtrlPanelXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/controls/SpinCtrlPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(SpinCtrlPanelXmlHandler, wxXmlResourceHandler);

SpinCtrlPanelXmlHandler::SpinCtrlPanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* SpinCtrlPanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(panel, SpinCtrlPanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    // No value is set here, so the box stays cleared and GetValue answers this invalid value until
    // one is.
    panel->SetInvalidValue(static_cast<int>(GetLong(wxS("invalid"), -1)));
    panel->SetMin(static_cast<int>(GetLong(wxS("min"), 0)));
    panel->SetMax(static_cast<int>(GetLong(wxS("max"), 100)));
    SetupWindow(panel);
    CreateChildren(panel);
    return panel;
}

bool SpinCtrlPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("SpinCtrlPanel"));
}
