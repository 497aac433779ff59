#ifndef VEX_EDITOR_DBRECORDLISTCTRLXMLHANDLER_H
#define VEX_EDITOR_DBRECORDLISTCTRLXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds a DBRecordListCtrl from an XRC node, with the columns its
// "Headers", "Properties" and "ColumnWidths" texts give.
class DBRecordListCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    DBRecordListCtrlXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(DBRecordListCtrlXmlHandler);
};

#endif
