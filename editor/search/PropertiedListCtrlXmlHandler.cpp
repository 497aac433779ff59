/*
 * Builds a list of propertied objects from an XRC node, including whether it takes part in drags.
 */
#include "editor/search/PropertiedListCtrlXmlHandler.h"

#include "editor/search/ColumnTexts.h"
#include "editor/search/PropertiedListCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(PropertiedListCtrlXmlHandler, wxXmlResourceHandler);

PropertiedListCtrlXmlHandler::PropertiedListCtrlXmlHandler()
{
    AddWindowStyles();
}

wxObject* PropertiedListCtrlXmlHandler::DoCreateResource()
{
    // Uses the instance the resource loader was given, or makes a new one when there was none.
    XRC_MAKE_INSTANCE(list, PropertiedListCtrl)
    const PropertyColumnList columns
        = ColumnsFromTexts(GetText(wxS("Headers")), GetText(wxS("Properties")), GetText(wxS("ColumnWidths")));
    // The drag setting is an argument of Create, so it has to be read before the window exists;
    // without an "AllowDrag" value it is off.
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(wxS("style"), wxTAB_TRAVERSAL),
        GetName(), GetBool(wxS("AllowDrag"), false));
    SetupWindow(list);
    list->SetColumns(columns);
    return list;
}

bool PropertiedListCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("PropertiedListCtrl"));
}
