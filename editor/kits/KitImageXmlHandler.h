/*
 * Declares the handler that must be registered with wxXmlResource before a resource naming the
 * class KitImage can be loaded.
 */
#ifndef VEX_EDITOR_KITIMAGEXMLHANDLER_H
#define VEX_EDITOR_KITIMAGEXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "KitImage" objects of a resource.
class KitImageXmlHandler : public wxXmlResourceHandler
{
public:
    KitImageXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(KitImageXmlHandler);
};

#endif
