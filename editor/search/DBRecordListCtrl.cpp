/*
 * Shows the results of a SearchData as list rows without keeping a copy: row count, row objects,
 * sort key and direction are asked of the search each time. Selection, activation and the delete
 * key are turned into record events. With no search set, the list counts as empty and unsorted, so
 * the overrides can still be called after ForgetSearchData.
 */
#include "editor/search/DBRecordListCtrl.h"

#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "filters/SearchData.h"

wxIMPLEMENT_DYNAMIC_CLASS(DBRecordListCtrl, wxListCtrl);

DBRecordListCtrl::DBRecordListCtrl(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool DBRecordListCtrl::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    return BasePropertiedListCtrl::Create(parent, id, pos, size, style, name, false);
}

void DBRecordListCtrl::SetSearchData(SearchData* search)
{
    m_search = search;
    RefreshItems();
}

DatabaseRecord* DBRecordListCtrl::GetSelectedRecord() const
{
    // The cast gives null for a null pointer as well as for an object that is no record.
    return dynamic_cast<DatabaseRecord*>(GetSelectedObject());
}

void DBRecordListCtrl::SelectRecord(DatabaseRecord* record)
{
    SelectObject(record);
}

void DBRecordListCtrl::SendRecordEvent(wxEventType type)
{
    DatabaseRecord* record = GetSelectedRecord();
    if (record == nullptr)
        return;
    DBRecordClientData data;
    data.SetRecord(record);
    // The client data is a local of this call, so a handler must take the record out of it and not
    // keep the data's address.
    SendControlEvent(this, type, 0, &data);
}

int DBRecordListCtrl::GetObjectCount() const
{
    return m_search != nullptr ? static_cast<int>(m_search->GetResults().GetCount()) : 0;
}

Propertied* DBRecordListCtrl::GetObject(int row) const
{
    if (m_search == nullptr || row < 0)
        return nullptr;
    // Rows are signed in the control and unsigned in the results; the test above stops -1 from
    // becoming a huge index.
    return m_search->GetResults().GetAt(static_cast<unsigned int>(row));
}

void DBRecordListCtrl::OnObjectSelected(wxListEvent&)
{
    SendRecordEvent(RecordListSelected);
}

void DBRecordListCtrl::OnObjectActivated(wxListEvent&)
{
    SendRecordEvent(RecordListActivated);
}

void DBRecordListCtrl::OnDeleteKey(wxListEvent&)
{
    SendRecordEvent(RecordListDelete);
}

uint32_t DBRecordListCtrl::GetSortProperty() const
{
    return m_search != nullptr ? m_search->GetSortKey() : vex::kNullCode;
}

void DBRecordListCtrl::SetSortProperty(uint32_t property)
{
    if (m_search != nullptr)
        m_search->SetSortKey(property);
}

bool DBRecordListCtrl::IsSortDescending() const
{
    return m_search != nullptr && m_search->IsDescending();
}

void DBRecordListCtrl::SetSortDescending(bool descending)
{
    if (m_search != nullptr)
        m_search->SetDescending(descending);
}

void DBRecordListCtrl::Sort()
{
    // The order belongs to the search, so its results are sorted there and not in the control.
    if (m_search != nullptr)
        m_search->SortResults();
}
