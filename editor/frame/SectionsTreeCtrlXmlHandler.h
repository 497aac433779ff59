#ifndef VEX_EDITOR_SECTIONSTREECTRLXMLHANDLER_H
#define VEX_EDITOR_SECTIONSTREECTRLXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Creates a SectionsTreeCtrl from an XRC node of class "SectionsTreeCtrl".
class SectionsTreeCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    SectionsTreeCtrlXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(SectionsTreeCtrlXmlHandler);
};

#endif
