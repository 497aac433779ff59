/*
 * Shows a sorted set of records in a list and lets the user add or remove entries. Two searches
 * are kept apart: m_listed holds what the list shows, m_addSearch what the add dialog offers. The
 * list exists only after Create has succeeded, so the other methods check m_list before they use
 * it. A button's change goes into m_listed first, then to the screen through SortAndShow, and last
 * to the owner as an event.
 */
#include "editor/controls/RecordListPanel.h"

#include "core/BaseDatabaseTable.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/CompositePanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/DefaultFilter.h"

wxIMPLEMENT_DYNAMIC_CLASS(RecordListPanel, wxPanel);

wxBEGIN_EVENT_TABLE(RecordListPanel, wxPanel)
    EVT_BUTTON(XRCID("AddButton"), RecordListPanel::OnAdd)
    EVT_BUTTON(XRCID("RemoveButton"), RecordListPanel::OnRemove)
wxEND_EVENT_TABLE()

RecordListPanel::~RecordListPanel()
{
    // The list is a child, destroyed after this panel's members; its
    // widgets are being torn down already, so it is not redrawn.
    if (m_list != nullptr)
        m_list->ForgetSearchData();
}

RecordListPanel::RecordListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
    long style, const wxString& name, bool buttonsUnder)
{
    Create(parent, id, pos, size, style, name, buttonsUnder);
}

bool RecordListPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
    long style, const wxString& name, bool buttonsUnder)
{
    const wxString resource = buttonsUnder ? wxS("RecordListPanelUnder") : wxS("RecordListPanel");
    if (!LoadCompositePanel(*this, parent, resource, id, pos, size, style, name))
        return false;
    auto* list = new DBRecordListCtrl(
        this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("panel"));
    if (!wxXmlResource::Get()->AttachUnknownControl(wxS("Records"), list, this)) {
        // The list is already a child of the panel, so a failed attach destroys it here; m_list
        // stays null.
        list->Destroy();
        return false;
    }
    m_list = list;
    // The list is handed a pointer to the member m_listed, which is why the destructor makes it
    // forget the search.
    m_list->SetSearchData(&m_listed);
    return true;
}

void RecordListPanel::SetRecordClass(BaseDatabaseTable* table)
{
    if (table == m_addSearch.GetTable())
        return;
    m_addSearch.SetTable(table);
    if (table != nullptr)
        m_addSearch.SetSearchFilter(vex::DefaultFilterOf(*table));
    // Records listed so far belong to the former table, so they go too.
    Clear();
}

void RecordListPanel::SetAddFilter(const Filter& filter)
{
    m_addSearch.SetFixedFilter(filter);
}

void RecordListPanel::SetColumns(const PropertyColumnList& columns)
{
    if (m_list != nullptr)
        m_list->SetColumns(columns);
}

void RecordListPanel::AddRecord(DatabaseRecord* record, bool refresh)
{
    if (record != nullptr)
        m_listed.AddResult(record);
    if (refresh)
        SortAndShow();
}

void RecordListPanel::Clear()
{
    m_listed.ClearResults();
    // The selection is reset separately from the results, so no record stays selected in an
    // emptied list.
    m_listed.SetSelectedRecord(nullptr);
    SortAndShow();
}

void RecordListPanel::SortAndShow()
{
    m_listed.SortResults();
    if (m_list != nullptr)
        m_list->SetSearchData(&m_listed);
}

void RecordListPanel::Send(wxEventType type, DatabaseRecord* record)
{
    m_eventData.SetRecord(record);
    SendControlEvent(this, type, 0, &m_eventData);
}

void RecordListPanel::OnAdd(wxCommandEvent&)
{
    // The dialog works on a copy, so a search that is called off leaves m_addSearch untouched.
    SearchData search(m_addSearch);
    if (!RunRecordSearch(this, search))
        return;
    // Filters, text, results and sort are there again the next time.
    m_addSearch = search;
    DatabaseRecord* record = m_addSearch.GetSelectedRecord();
    // A record that is already listed is not added again and sends no event, so the owner is not
    // asked to link it twice.
    if (record == nullptr || !m_listed.AddResult(record))
        return;
    SortAndShow();
    Send(RecordListAdded, record);
}

void RecordListPanel::OnRemove(wxCommandEvent&)
{
    DatabaseRecord* record = m_list != nullptr ? m_list->GetSelectedRecord() : nullptr;
    // A record deleted from the database has already left the listed
    // records, though its row may still be the list's selection.
    if (record == nullptr || m_listed.GetResults().Index(record) < 0)
        return;
    // The record leaves the list before the event goes out, so an owner that calls GetRecords in
    // its handler sees the new set.
    m_listed.RemoveResult(record);
    SortAndShow();
    Send(RecordListRemoved, record);
}
