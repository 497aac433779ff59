#ifndef VEX_EDITOR_SECTIONPANELXMLHANDLER_H
#define VEX_EDITOR_SECTIONPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Creates a SectionPanel from an XRC node of class "SectionPanel".
class SectionPanelXmlHandler : public wxXmlResourceHandler
{
public:
    SectionPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(SectionPanelXmlHandler);
};

#endif
