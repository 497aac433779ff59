#ifndef VEX_EDITOR_PROPERTIEDLISTCTRLXMLHANDLER_H
#define VEX_EDITOR_PROPERTIEDLISTCTRLXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds a PropertiedListCtrl from an XRC node, with the columns its
// "Headers", "Properties" and "ColumnWidths" texts give; "AllowDrag" lets
// its rows be dragged and objects be dropped on it.
class PropertiedListCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    PropertiedListCtrlXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PropertiedListCtrlXmlHandler);
};

#endif
