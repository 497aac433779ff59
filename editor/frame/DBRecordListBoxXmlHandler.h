#ifndef VEX_EDITOR_DBRECORDLISTBOXXMLHANDLER_H
#define VEX_EDITOR_DBRECORDLISTBOXXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Creates a DBRecordListBox from an XRC node of class "DBRecordListBox";
// it takes only the common window styles, so the box is never sorted.
class DBRecordListBoxXmlHandler : public wxXmlResourceHandler
{
public:
    DBRecordListBoxXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(DBRecordListBoxXmlHandler);
};

#endif
