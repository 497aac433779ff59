/*
 * Turns entries into a sorted search that a list control displays, and passes the control's events
 * to the handlers given to Attach. The search exists from construction on, so Fill and Empty keep
 * it up to date even when Attach found no control.
 */
#include "panels/binding/SortedRecordList.h"

#include "core/DatabaseRecord.h"
#include "core/PropertiedArray.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/XrcControl.h"

#include <utility>

SortedRecordList::SortedRecordList(uint32_t sortKey)
{
    m_search.SetSortKey(sortKey);
}

SortedRecordList::~SortedRecordList()
{
    if (m_list != nullptr)
        m_list->SetSearchData(nullptr);
}

bool SortedRecordList::Attach(wxWindow* owner, const char* name, Handlers handlers)
{
    m_handlers = std::move(handlers);
    m_list = FindXrcControl<DBRecordListCtrl>(owner, name);
    if (m_list != nullptr)
        m_list->SetSearchData(&m_search);
    // The lambdas reach m_handlers through this when an event arrives, so this list must outlive
    // the events of owner.
    auto onSelected = [this](wxCommandEvent& event) {
        const auto* data = dynamic_cast<const DBRecordClientData*>(event.GetClientObject());
        // An event without a record in its client data is reported as a null selection.
        m_handlers.selected(data != nullptr ? data->GetRecord() : nullptr);
    };
    auto onDeleteKey = [this](wxCommandEvent&) { m_handlers.deleteKey(); };
    auto onActivated = [this](wxCommandEvent&) { m_handlers.activated(); };
    const int id = wxXmlResource::GetXRCID(name);
    owner->Bind(RecordListSelected, onSelected, id);
    owner->Bind(RecordListDelete, onDeleteKey, id);
    owner->Bind(RecordListActivated, onActivated, id);
    return m_list != nullptr;
}

void SortedRecordList::Fill(const PropertiedArray& entries, Propertied* current)
{
    DBRecordArray records;
    // The cast also skips null entries, so the sorted rows need not match the indices of entries.
    for (size_t i = 0; i < entries.GetCount(); ++i)
        if (auto* record = dynamic_cast<DatabaseRecord*>(entries.Item(static_cast<int>(i))))
            records.Add(record);
    auto* selected = dynamic_cast<DatabaseRecord*>(current);
    m_search.SetResults(records);
    m_search.SetSelectedRecord(selected);
    m_search.SortResults();
    if (m_list == nullptr)
        return;
    // The control gets the search only once it is sorted, and the row is selected last, among the
    // new rows.
    m_list->SetSearchData(&m_search);
    m_list->SelectRecord(selected);
}

void SortedRecordList::Empty()
{
    m_search.ClearResults();
    m_search.SetSelectedRecord(nullptr);
    if (m_list != nullptr)
        m_list->SetSearchData(&m_search);
}
