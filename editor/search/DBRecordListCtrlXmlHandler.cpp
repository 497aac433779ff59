/*
 * Lets an XRC resource create a search result list with its columns already set.
 */
#include "editor/search/DBRecordListCtrlXmlHandler.h"

#include "editor/search/ColumnTexts.h"
#include "editor/search/DBRecordListCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(DBRecordListCtrlXmlHandler, wxXmlResourceHandler);

DBRecordListCtrlXmlHandler::DBRecordListCtrlXmlHandler()
{
    // Registers the generic window style names, which GetStyle needs to read the "style" text.
    AddWindowStyles();
}

wxObject* DBRecordListCtrlXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(list, DBRecordListCtrl)
    const PropertyColumnList columns
        = ColumnsFromTexts(GetText(wxS("Headers")), GetText(wxS("Properties")), GetText(wxS("ColumnWidths")));
    // The instance starts without a window, so Create has to come before SetupWindow and
    // SetColumns, which work on the created control.
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(wxS("style"), wxTAB_TRAVERSAL),
        GetName());
    SetupWindow(list);
    list->SetColumns(columns);
    return list;
}

bool DBRecordListCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("DBRecordListCtrl"));
}
