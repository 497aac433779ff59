/*
 * Lets XRC layouts contain a DBRecordListBox: CanHandle claims nodes by class name, and
 * DoCreateResource creates the box without lines, since records are added later through the box's
 * own methods.
 */
#include "editor/frame/DBRecordListBoxXmlHandler.h"

#include "editor/frame/DBRecordListBox.h"

wxIMPLEMENT_DYNAMIC_CLASS(DBRecordListBoxXmlHandler, wxXmlResourceHandler);

DBRecordListBoxXmlHandler::DBRecordListBoxXmlHandler()
{
    AddWindowStyles();
}

wxObject* DBRecordListBoxXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(box, DBRecordListBox)
    box->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), 0, nullptr,
        GetStyle(wxS("style"), wxTAB_TRAVERSAL), wxDefaultValidator, GetName());
    SetupWindow(box);
    return box;
}

bool DBRecordListBoxXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("DBRecordListBox"));
}
