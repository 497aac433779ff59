/*
 * Edits, runs and displays one search. SetSearchData copies the caller's search into m_search, and
 * the result list then works on a pointer to that member, so the box, the filter and the list
 * share one object. Enter in the box or a confirmed filter changes m_search and goes through
 * RunSearch, while a selected row is stored back as its selected record. Create has to run first
 * to find the controls.
 */
#include "editor/search/SearchPanel.h"

#include "core/BaseDatabaseTable.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/ProgressDialog.h"
#include "editor/base/XrcControl.h"
#include "editor/search/DBClassColumnList.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchFilterEditor.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

wxIMPLEMENT_DYNAMIC_CLASS(SearchPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(SearchPanel, wxPanel)
    EVT_TEXT_ENTER(XRCID("SearchBox"), SearchPanel::OnSearchText)
    EVT_BUTTON(XRCID("Filter"), SearchPanel::OnFilter)
    EVT_COMMAND(XRCID("DBRecordListCtrl"), RecordListSelected, SearchPanel::OnRecordSelected)
wxEND_EVENT_TABLE()
// clang-format on

SearchPanel::~SearchPanel()
{
    // The list is a child, destroyed after this panel's members; its
    // widgets are being torn down already, so it is not redrawn.
    if (m_results != nullptr)
        m_results->ForgetSearchData();
}

bool SearchPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
    const wxString& name)
{
    if (!wxXmlResource::Get()->LoadPanel(this, parent, wxS("SearchPanel"))) {
        // Without the resource the panel is still created, but empty; the control pointers stay
        // null, which is why the other methods test them.
        wxPanel::Create(parent, id, pos, size, style, name);
        return true;
    }
    m_searchBox = FindXrcControl<wxTextCtrl>(this, "SearchBox");
    m_results = FindXrcControl<DBRecordListCtrl>(this, "DBRecordListCtrl");
    // From here the caller's values replace those the resource gave the panel.
    SetId(id);
    Move(pos);
    SetSize(size);
    SetWindowStyle(style);
    SetName(name);
    return true;
}

void SearchPanel::SetSearchData(const SearchData& search)
{
    m_search = search;
    if (m_searchBox != nullptr) {
        // ChangeValue sends no text event, unlike SetValue.
        m_searchBox->ChangeValue(m_search.GetSearchText());
        m_searchBox->SelectAll();
    }
    const DBClassColumnList* columns = GetColumnList();
    if (m_results != nullptr && columns != nullptr)
        m_results->SetColumns(*columns);
    ShowResults();
}

void SearchPanel::ShowResults()
{
    if (m_results == nullptr)
        return;
    // The list receives the address of m_search, not a copy, so the destructor must make it forget
    // the search.
    m_results->SetSearchData(&m_search);
    // Selected after the data is set, since the record has to be looked up among the new results.
    m_results->SelectRecord(m_search.GetSelectedRecord());
}

const DBClassColumnList* SearchPanel::GetColumnList() const
{
    const BaseDatabaseTable* table = m_search.GetTable();
    return table != nullptr ? DBClassColumnList::FindByType(table->GetTableType()) : nullptr;
}

int SearchPanel::GetColumnsWidth() const
{
    const DBClassColumnList* columns = GetColumnList();
    return columns != nullptr ? columns->GetTotalWidth() : 0;
}

void SearchPanel::RunSearch()
{
    ProgressDialog progress(this);
    progress.SetTitle(_("Searching"));
    progress.ShowFullProgress(false);
    progress.Show();
    m_search.Search(&progress);
    if (m_results != nullptr)
        m_results->SetSearchData(&m_search);
    progress.Hide();
}

void SearchPanel::SetFocus()
{
    if (m_searchBox == nullptr) {
        wxPanel::SetFocus();
        return;
    }
    m_searchBox->SetFocus();
    m_searchBox->SelectAll();
}

void SearchPanel::OnSearchText(wxCommandEvent& event)
{
    m_search.SetSearchText(event.GetString());
    RunSearch();
}

void SearchPanel::OnFilter(wxCommandEvent&)
{
    // Takes over text typed without Enter. It stays in the search even if the filter dialog is
    // cancelled.
    if (m_searchBox != nullptr)
        m_search.SetSearchText(m_searchBox->GetValue());
    SearchFilterEditor* editor = SearchFilterEditor::Get();
    Filter edited;
    if (editor == nullptr || !editor->EditFilter(this, m_search.GetSearchFilter(), edited))
        return;
    m_search.SetSearchFilter(edited);
    RunSearch();
    if (m_searchBox != nullptr)
        m_searchBox->ChangeValue(m_search.GetSearchText());
}

void SearchPanel::OnRecordSelected(wxCommandEvent& event)
{
    // The cast gives null for a missing or different client object, and the earlier selection is
    // then kept.
    if (auto* data = dynamic_cast<DBRecordClientData*>(event.GetClientObject()))
        m_search.SetSelectedRecord(data->GetRecord());
}
