/*
 * Lets XRC layouts contain colour panels: CanHandle picks the nodes by class name and
 * DoCreateResource builds the panel with its children.
 */
#ifndef VEX_EDITOR_COLOUREDITPANELXMLHANDLER_H
#define VEX_EDITOR_COLOUREDITPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "ColourEditPanel" objects of a resource.
class ColourEditPanelXmlHandler : public wxXmlResourceHandler
{
public:
    ColourEditPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(ColourEditPanelXmlHandler);
};

#endif
