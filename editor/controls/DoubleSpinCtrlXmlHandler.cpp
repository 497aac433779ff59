/*
 * Creates decimal spin controls from resource nodes and gives them the range written there.
 */
#include "editor/controls/DoubleSpinCtrlXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/controls/DecimalText.h"
#include "editor/controls/DoubleSpinCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(DoubleSpinCtrlXmlHandler, wxXmlResourceHandler);

DoubleSpinCtrlXmlHandler::DoubleSpinCtrlXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* DoubleSpinCtrlXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(control, DoubleSpinCtrl)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    SetupWindow(control);
    CreateChildren(control);
    // The range comes after Create, because SetRange does nothing until the text control has been
    // found.
    control->SetRange(GetDecimal(wxS("MinimumValue"), 0.0), GetDecimal(wxS("MaximumValue"), 100.0));
    return control;
}

bool DoubleSpinCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("DoubleSpinCtrl"));
}

double DoubleSpinCtrlXmlHandler::GetDecimal(const wxString& param, double defaultValue)
{
    double value = defaultValue;
    // Surrounding blanks are dropped first, since ParseDecimal refuses spaces: " 2.5 " gives 2.5,
    // while "2,5" falls back to the default.
    if (!HasParam(param) || !ParseDecimal(GetText(param).Strip(wxString::both), value))
        return defaultValue;
    return value;
}
