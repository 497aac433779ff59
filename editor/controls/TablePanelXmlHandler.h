#ifndef VEX_EDITOR_TABLEPANELXMLHANDLER_H
#define VEX_EDITOR_TABLEPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "TablePanel" objects of a resource, with the properties
// "ColumnCount" (taken modulo 256), "GrowableColumns" (column numbers
// separated by ",", anything else skipped) and "Headers" (texts separated
// by "|", empty ones kept). No row and no grid is made: the owner starts
// with TablePanel::ResetRows.
class TablePanelXmlHandler : public wxXmlResourceHandler
{
public:
    TablePanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TablePanelXmlHandler);
};

#endif
