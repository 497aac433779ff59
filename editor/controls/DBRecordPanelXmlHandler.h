#ifndef VEX_EDITOR_DBRECORDPANELXMLHANDLER_H
#define VEX_EDITOR_DBRECORDPANELXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "DBRecordPanel" objects (record pickers) of a resource.
class DBRecordPanelXmlHandler : public wxXmlResourceHandler
{
public:
    DBRecordPanelXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(DBRecordPanelXmlHandler);
};

#endif
