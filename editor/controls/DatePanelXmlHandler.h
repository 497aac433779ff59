/*
 * Declares the handler through which wxXmlResource, once an instance is registered with it, turns
 * matching nodes into date panels.
 */
#ifndef VEX_EDITOR_DATEPANELXMLHANDLER_H
#define VEX_EDITOR_DATEPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "DatePanel" objects of a resource.
class DatePanelXmlHandler : public wxXmlResourceHandler
{
public:
    DatePanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(DatePanelXmlHandler);
};

#endif
