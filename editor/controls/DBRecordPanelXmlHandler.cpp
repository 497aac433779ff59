/*
 * Creates record pickers from resource nodes; the constructor registers the style names that
 * GetStyle later translates.
 */
#include "editor/controls/DBRecordPanelXmlHandler.h"

#include "editor/controls/CompositePanel.h"
#include "editor/controls/DBRecordPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(DBRecordPanelXmlHandler, wxXmlResourceHandler);

DBRecordPanelXmlHandler::DBRecordPanelXmlHandler()
{
    AddCompositeStyles(*this);
}

wxObject* DBRecordPanelXmlHandler::DoCreateResource()
{
    // Uses the instance the resource system was given to fill, if there is one, and otherwise
    // makes a new DBRecordPanel.
    XRC_MAKE_INSTANCE(picker, DBRecordPanel)
    picker->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(),
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), GetName());
    SetupWindow(picker);
    CreateChildren(picker);
    return picker;
}

bool DBRecordPanelXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("DBRecordPanel"));
}
