/*
 * Turns an XRC node of class RecordListPanel into a working panel with its list columns, reading
 * the layout choice and the column texts from the node.
 */
#include "editor/controls/RecordListPanelXmlHandler.h"

#include "editor/search/ColumnTexts.h"
#include "editor/controls/CompositePanel.h"
#include "editor/controls/RecordListPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(RecordListPanelXmlHandler, wxXmlResourceHandler);

RecordListPanelXmlHandler::RecordListPanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* RecordListPanelXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(panel, RecordListPanel)
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName(), GetBool(wxS("ButtonsUnder"), false));
    const PropertyColumnList columns
        = ColumnsFromTexts(GetText(wxS("Headers")), GetText(wxS("Properties")), GetText(wxS("ColumnWidths")));
    SetupWindow(panel);
    CreateChildren(panel);
    // The columns wait until after Create, because SetColumns does nothing while the panel has no
    // list.
    panel->SetColumns(columns);
    return panel;
}

bool RecordListPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("RecordListPanel"));
}
