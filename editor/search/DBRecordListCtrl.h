#ifndef VEX_EDITOR_DBRECORDLISTCTRL_H
#define VEX_EDITOR_DBRECORDLISTCTRL_H

#include "editor/search/BasePropertiedListCtrl.h"

class DatabaseRecord;
class SearchData;

// The list of a search's results, in the search's order: a header click
// sorts the search's results by that column, a second click on it
// reverses them. The list keeps the search by address and shows its
// results as they stand; whoever runs the search gives it again.
// It sends RecordListSelected, RecordListActivated and RecordListDelete
// with a DBRecordClientData of the current record.
class DBRecordListCtrl : public BasePropertiedListCtrl
{
public:
    DBRecordListCtrl() = default;
    DBRecordListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxS("DBRecordListCtrl"));

    // A result list is never dragged from or dropped on.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxS("DBRecordListCtrl"));

    // Shows the search's results (kept by address, not owned; null shows
    // nothing); no row stays current.
    void SetSearchData(SearchData* search);
    // Lets go of the search without drawing anything: the owner of the
    // search is going, and the list with it.
    void ForgetSearchData() { m_search = nullptr; }
    SearchData* GetSearchData() const { return m_search; }

    DatabaseRecord* GetSelectedRecord() const;
    // Selects and shows the record's row, reported as RecordListSelected;
    // nothing for a record that is not listed.
    void SelectRecord(DatabaseRecord* record);

    // Sends an event of the type with the current record; nothing without one.
    void SendRecordEvent(wxEventType type);

    int GetObjectCount() const override;
    Propertied* GetObject(int row) const override;
    void OnObjectSelected(wxListEvent& event) override;
    void OnObjectActivated(wxListEvent& event) override;
    void OnDeleteKey(wxListEvent& event) override;
    uint32_t GetSortProperty() const override;
    void SetSortProperty(uint32_t property) override;
    bool IsSortDescending() const override;
    void SetSortDescending(bool descending) override;
    void Sort() override;

private:
    SearchData* m_search = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(DBRecordListCtrl);
};

#endif
