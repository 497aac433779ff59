#ifndef VEX_EDITOR_SEARCHDIALOG_H
#define VEX_EDITOR_SEARCHDIALOG_H

#include "filters/SearchData.h"

#include <wx/dialog.h>

class SearchPanel;

// The modal dialog in which a record is picked by a search. The caller
// hands it a search naming the table (and any fixed filter), shows it
// modally, and on wxID_OK takes the search's selected record. A double
// click or Enter on a result ends it with wxID_OK.
class SearchDialog : public wxDialog
{
public:
    explicit SearchDialog(wxWindow* parent);

    // Before the dialog is first laid out the search is kept and handed
    // over then; afterwards it goes to the panel at once.
    void SetSearchData(const SearchData& search);
    // The panel's search, with the picked record selected.
    SearchData& GetSearchData();

    // The first layout hands the kept search to the panel.
    bool Layout() override;
    // As wide as the record kind's columns and a margin; a kind without
    // columns keeps the dialog's own width.
    void FitToColumns();

    SearchPanel* GetSearchPanel() const { return m_searchPanel; }

private:
    void OnRecordActivated(wxCommandEvent& event);

    SearchPanel* m_searchPanel = nullptr;
    SearchData m_keptSearch;
    bool m_primed = false;

    wxDECLARE_EVENT_TABLE();
};

#endif
