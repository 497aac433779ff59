/*
 * Turns an XRC node of class RecordPicker into a picker; its table and filter are not read from
 * the node and must be set from code.
 */
#include "editor/controls/RecordPickerXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/controls/RecordPicker.h"

wxIMPLEMENT_DYNAMIC_CLASS(RecordPickerXmlHandler, wxXmlResourceHandler);

RecordPickerXmlHandler::RecordPickerXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* RecordPickerXmlHandler::DoCreateResource()
{
    // Uses the instance the caller passed in, or makes a new one.
    XRC_MAKE_INSTANCE(picker, RecordPicker)
    picker->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    SetupWindow(picker);
    CreateChildren(picker);
    return picker;
}

bool RecordPickerXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("RecordPicker"));
}
