#ifndef VEX_EDITOR_DBRECORDLISTBOX_H
#define VEX_EDITOR_DBRECORDLISTBOX_H

#include "core/DBRecordArray.h"

#include <wx/listbox.h>

class DatabaseRecord;

// A list box of records, one line per record showing its name: the main
// window's recent items. Line i shows record i of the list; nothing is
// sorted. Choosing a line sends RecordListSelected with a
// DBRecordClientData of its record. The box owns no record: whoever frees a
// record first takes it out (RemoveRecord).
class DBRecordListBox : public wxListBox
{
public:
    DBRecordListBox() = default;
    DBRecordListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0,
        const wxValidator& validator = wxDefaultValidator, const wxString& name = wxListBoxNameStr);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0,
        const wxValidator& validator = wxDefaultValidator, const wxString& name = wxListBoxNameStr);

    // Appends the record, or refreshes its line with its current name, and
    // selects it; it becomes the current record. Null is ignored.
    void AddRecord(DatabaseRecord* record);
    void RemoveRecord(DatabaseRecord* record);
    // Removes the current record's line unless the record refuses removal.
    void RemoveCurrent();
    // all: every line; otherwise the lines whose record allows removal.
    void Clear(bool all);
    void Unselect();
    // Selects a listed record's line and makes it current.
    void SelectRecord(DatabaseRecord* record);
    // Shows exactly these records, each once; the last is selected.
    void SetRecords(const DBRecordArray& records);
    // Every line takes its record's current name; the selection stays.
    void RefreshNames();

    DatabaseRecord* GetCurrentRecord() const { return m_current; }
    const DBRecordArray& GetRecords() const { return m_records; }

private:
    int FindRecord(const DatabaseRecord* record) const;
    void DeleteLine(int line);
    void DeselectAll();
    void OnSelected(wxCommandEvent& event);

    DatabaseRecord* m_current = nullptr;
    DBRecordArray m_records;

    wxDECLARE_DYNAMIC_CLASS(DBRecordListBox);
    wxDECLARE_EVENT_TABLE();
};

#endif
