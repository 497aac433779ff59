/*
 * The XRC loader asks a registered handler through CanHandle whether a node is its own, and calls
 * DoCreateResource only after a yes.
 */
#ifndef VEX_EDITOR_KITEDITPANELXMLHANDLER_H
#define VEX_EDITOR_KITEDITPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "KitEditPanel" objects of a resource.
class KitEditPanelXmlHandler : public wxXmlResourceHandler
{
public:
    KitEditPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(KitEditPanelXmlHandler);
};

#endif
