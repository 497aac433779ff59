#ifndef VEX_EDITOR_SEARCHPANELXMLHANDLER_H
#define VEX_EDITOR_SEARCHPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds a SearchPanel from an XRC node; the panel loads its own content.
class SearchPanelXmlHandler : public wxXmlResourceHandler
{
public:
    SearchPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(SearchPanelXmlHandler);
};

#endif
