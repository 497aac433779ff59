#ifndef VEX_EDITOR_RECORDLISTPANELXMLHANDLER_H
#define VEX_EDITOR_RECORDLISTPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds a RecordListPanel from an XRC node: "ButtonsUnder" (default
// false) picks the layout with the buttons under the list, and the
// "Headers", "Properties" and "ColumnWidths" texts give the list's columns
// as they do for a PropertiedListCtrl.
class RecordListPanelXmlHandler : public wxXmlResourceHandler
{
public:
    RecordListPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(RecordListPanelXmlHandler);
};

#endif
