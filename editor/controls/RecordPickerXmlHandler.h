#ifndef VEX_EDITOR_RECORDPICKERXMLHANDLER_H
#define VEX_EDITOR_RECORDPICKERXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "RecordPicker" objects (record pickers) of a resource.
class RecordPickerXmlHandler : public wxXmlResourceHandler
{
public:
    RecordPickerXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(RecordPickerXmlHandler);
};

#endif
