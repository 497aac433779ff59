#ifndef VEX_EDITOR_SPINCTRLPANELXMLHANDLER_H
#define VEX_EDITOR_SPINCTRLPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "SpinCtrlPanel" objects of a resource, with the properties
// "invalid" (default -1), "min" (default 0) and "max" (default 100).
class SpinCtrlPanelXmlHandler : public wxXmlResourceHandler
{
public:
    SpinCtrlPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(SpinCtrlPanelXmlHandler);
};

#endif
