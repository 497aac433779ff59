#ifndef VEX_EDITOR_SEARCHPANEL_H
#define VEX_EDITOR_SEARCHPANEL_H

#include "filters/SearchData.h"

#include <wx/panel.h>

class DBClassColumnList;
class DBRecordListCtrl;
class wxTextCtrl;

// A search box, a Filter button and the list of results of one search. The
// panel works on its own copy of the search; Enter in the box searches with
// the text as typed, and the list shows the results in place. Used by the
// search section and by the record search dialog.
class SearchPanel : public wxPanel
{
public:
    SearchPanel() = default;
    // The result list lets go of the search before it goes.
    ~SearchPanel() override;

    // Loads the panel's content from the resource "SearchPanel".
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = wxPanelNameStr);

    // The panel's own search (callers may change it).
    SearchData* GetSearchData() { return &m_search; }
    // Copies the search in and shows it: its text in the box (all of it
    // selected), the columns of its record kind, its results and its
    // selected record.
    void SetSearchData(const SearchData& search);
    // Shows the search's results as they stand again, with its selection.
    void ShowResults();

    // The columns of the searched table's record kind; null without a
    // table or a column list for the kind.
    const DBClassColumnList* GetColumnList() const;
    // Their total width; 0 without them.
    int GetColumnsWidth() const;

    // Runs the search under a progress dialog and shows the results.
    void RunSearch();

    // The box takes the focus with its whole text selected.
    void SetFocus() override;

    wxTextCtrl* GetSearchBox() const { return m_searchBox; }
    DBRecordListCtrl* GetResultList() const { return m_results; }

private:
    void OnSearchText(wxCommandEvent& event);
    void OnFilter(wxCommandEvent& event);
    void OnRecordSelected(wxCommandEvent& event);

    wxTextCtrl* m_searchBox = nullptr;
    DBRecordListCtrl* m_results = nullptr;
    SearchData m_search;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SearchPanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
