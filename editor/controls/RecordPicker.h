#ifndef VEX_EDITOR_RECORDPICKER_H
#define VEX_EDITOR_RECORDPICKER_H

#include "editor/base/DBRecordClientData.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchData.h"

#include <wx/panel.h>

#include <utility>

class BaseDatabaseTable;
class ClickableLabel;
class DatabaseRecord;
class Filter;
class wxButton;
class wxCheckBox;

// The record picker: one record of a table for a field, loaded from the
// resource panel "RecordPicker". The clickable label "RecordNameLabel"
// shows the record's name (or "No Selection"), the box "Enabled" is ticked
// exactly while a record is set (unticking clears it, ticking asks for one
// as the button does), and the button "SelectRecordButton" opens the
// record search over the picker's own search, which keeps the filters,
// sorting and results the user left there.
// Only the user's choices are reported, with RecordPickerChanged; a click on
// the name asks the owner to show the record with ShowRecordRequested.
// Both carry the picker's DBRecordClientData.
class RecordPicker : public wxPanel
{
public:
    using SearchRunner = RecordSearchRunner;

    RecordPicker() = default;
    RecordPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("RecordPicker"));

    // False when the resource panel "RecordPicker", its box or its label
    // is missing. Without the button a record can only be set from code.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("RecordPicker"));

    // The table searched. Another table empties the results and starts
    // from its default filter; the same table again keeps the filter the
    // user edited.
    void SetTable(BaseDatabaseTable* table);
    // The fixed filter that restricts what the search can offer.
    void SetFilter(const Filter& filter);

    DatabaseRecord* GetRecord() const { return m_search.GetSelectedRecord(); }
    // Shows record (null for none) without reporting it.
    void SetRecord(DatabaseRecord* record);

    const SearchData& GetSearch() const { return m_search; }

    // How every picker (and record list) opens the record search
    // (SetRecordSearchRunner); until one is set, the button does nothing.
    static void SetSearchRunner(SearchRunner runner) { SetRecordSearchRunner(std::move(runner)); }

private:
    void OnEnabled(wxCommandEvent& event);
    void OnSelectRecord(wxCommandEvent& event);
    void OnLabelClicked(wxCommandEvent& event);

    // Runs the record search and reports the record picked when it is
    // another one.
    void PickRecord();

    void SendRecordChanged(DatabaseRecord* record);

    wxCheckBox* m_enabledBox = nullptr;
    wxButton* m_selectButton = nullptr;
    ClickableLabel* m_nameLabel = nullptr;
    DBRecordClientData m_eventData;
    SearchData m_search;

    wxDECLARE_DYNAMIC_CLASS(RecordPicker);
    wxDECLARE_EVENT_TABLE();
};

#endif
