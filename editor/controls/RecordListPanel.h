#ifndef VEX_EDITOR_RECORDLISTPANEL_H
#define VEX_EDITOR_RECORDLISTPANEL_H

#include "editor/base/DBRecordClientData.h"
#include "filters/SearchData.h"

#include <wx/panel.h>

#include <cstddef>

class BaseDatabaseTable;
class DBRecordListCtrl;
class DatabaseRecord;
class Filter;
class PropertyColumnList;

// A set of linked records of one kind (a club's players, an official's
// competitions, a person's second nations), listed sorted in a
// DBRecordListCtrl with the buttons "AddButton" and "RemoveButton". The
// layout is the resource panel "RecordListPanel" (buttons beside the list)
// or "RecordListPanelUnder" (buttons under it), whose placeholder
// "Records" takes the list. "AddButton" picks a record with the record
// search, whose filters, results and sort are kept from one use to the
// next; "RemoveButton" drops the selected record. The panel changes no
// record: it reports RecordListAdded and RecordListRemoved with its
// DBRecordClientData, and its owner links or unlinks the record. The
// list's own events (a double click opens the record) go on to the owner.
class RecordListPanel : public wxPanel
{
public:
    RecordListPanel() = default;
    RecordListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("RecordListPanel"), bool buttonsUnder = false);
    // The list lets go of the listed records' search before it goes.
    ~RecordListPanel() override;

    // False when the resource panel or its placeholder "Records" is
    // missing.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("RecordListPanel"), bool buttonsUnder = false);

    // The table the add search offers. Another table empties the list and
    // the add search's results and starts from the table's default filter;
    // the same table again changes nothing.
    void SetRecordClass(BaseDatabaseTable* table);
    // The fixed filter of the add search (only people of one kind...).
    void SetAddFilter(const Filter& filter);
    void SetColumns(const PropertyColumnList& columns);

    // Lists the record unless it is listed; with refresh the list is
    // sorted and shown again.
    void AddRecord(DatabaseRecord* record, bool refresh = true);
    // Lists every record of records (any record array; each record once),
    // then sorts and shows the list. The list is not emptied first.
    template <typename Array> void SetRecords(const Array& records)
    {
        for (size_t i = 0; i < records.GetCount(); ++i)
            AddRecord(records.GetAt(i), false);
        SortAndShow();
    }
    void Clear();

    const DBRecordArray& GetRecords() const { return m_listed.GetResults(); }
    DBRecordListCtrl* GetList() const { return m_list; }
    const SearchData& GetAddSearch() const { return m_addSearch; }

private:
    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    void SortAndShow();
    void Send(wxEventType type, DatabaseRecord* record);

    DBRecordListCtrl* m_list = nullptr;
    SearchData m_listed;
    SearchData m_addSearch;
    DBRecordClientData m_eventData;

    wxDECLARE_DYNAMIC_CLASS(RecordListPanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
