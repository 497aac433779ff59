/*
 * Turns matching XRC nodes into tree controls. The constructor registers the common window styles,
 * so that GetStyle can later parse their names when DoCreateResource builds the control.
 */
#include "editor/frame/SectionsTreeCtrlXmlHandler.h"

#include "editor/frame/SectionsTreeCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(SectionsTreeCtrlXmlHandler, wxXmlResourceHandler);

SectionsTreeCtrlXmlHandler::SectionsTreeCtrlXmlHandler()
{
    AddWindowStyles();
}

wxObject* SectionsTreeCtrlXmlHandler::DoCreateResource()
{
    // Fills the instance the loader supplied, if there is one, and otherwise makes a new control.
    XRC_MAKE_INSTANCE(tree, SectionsTreeCtrl)
    tree->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(wxS("style"), wxTAB_TRAVERSAL),
        GetName());
    SetupWindow(tree);
    return tree;
}

bool SectionsTreeCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, wxS("SectionsTreeCtrl"));
}
