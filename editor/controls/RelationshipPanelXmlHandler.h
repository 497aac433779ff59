#ifndef VEX_EDITOR_RELATIONSHIPPANELXMLHANDLER_H
#define VEX_EDITOR_RELATIONSHIPPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds a RelationshipPanel from an XRC node; "RelationshipType" (default
// 1, its low eight bits kept) is the type of relationship it shows and
// creates.
class RelationshipPanelXmlHandler : public wxXmlResourceHandler
{
public:
    RelationshipPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(RelationshipPanelXmlHandler);
};

#endif
