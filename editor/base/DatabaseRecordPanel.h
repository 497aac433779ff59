#ifndef VEX_EDITOR_DATABASERECORDPANEL_H
#define VEX_EDITOR_DATABASERECORDPANEL_H

#include "core/FourCC.h"

#include <wx/panel.h>

#include <cstdint>

class DatabaseRecord;

// The base of every record panel: the page of the section area that shows
// one section of one record. Only the record panel cache makes panels.
// A panel is constructed empty here; its own constructor then loads its
// layout into this very object (wxXmlResource::LoadPanel(this, parent,
// "ClassName")) and finds its controls.
//
// A panel holds the record it shows and keeps it between showings; each
// showing hands the record over again through SetRecord, which refreshes
// every control. Handed a null record, or one of another class, a panel
// keeps showing what it showed.
class DatabaseRecordPanel : public wxPanel
{
public:
    DatabaseRecordPanel() = default;
    ~DatabaseRecordPanel() override = default;

    virtual DatabaseRecord* GetRecord() const = 0;
    virtual void SetRecord(DatabaseRecord* record) = 0;
    // The section the panel serves; "NULL" serves every section of its
    // record type, switching its page in ShowPage.
    virtual uint32_t GetPanelId() const { return vex::kNullCode; }
    // Called with the section each time the panel is asked for.
    virtual void ShowPage(uint32_t section) { static_cast<void>(section); }
    virtual int GetRecordType() const = 0;

    // Called before the record is freed (deleted from the Database): a
    // panel that shows it forgets it, so its handlers then do nothing until
    // it is handed another record. A panel that holds further records of
    // its own overrides this to let go of those too.
    virtual void ReleaseRecord(const DatabaseRecord* record);

    // Enables or disables every window of the sizer that holds window (a
    // label with its editing controls); sizers and spacers in it are
    // skipped and not entered. Nothing for a null window or one in no sizer.
    static void EnableSizerWindows(wxWindow* window, bool enable);

protected:
    // Forgets the record shown: GetRecord answers null afterwards.
    virtual void ClearRecord() = 0;
};

#endif
