#ifndef VEX_PANELS_LISTDETAIL_H
#define VEX_PANELS_LISTDETAIL_H

#include "core/Database.h"
#include "core/PropertiedArray.h"
#include "editor/frame/DatabaseRecordPanel.h"
#include "editor/app/EditorEvents.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedListCtrl.h"
#include "editor/controls/XrcControl.h"
#include "panels/FieldBinder.h"
#include "panels/PanelPart.h"

#include <wx/button.h>

#include <functional>
#include <vector>

// List-and-detail editing of a record's list of small entries (history
// lines, injuries ...): a PropertiedListCtrl of the entries, an "Add" and a
// "Delete" button, and the current entry's detail controls, which sit
// together in one sizer and are enabled together. The detail controls are a
// binding table over the entry; each change redraws the entry's row.
//
// Without a record (a projection that gave nothing, or a record about to
// be freed) the list is emptied, since its rows draw the entries
// themselves, and the list, the buttons and the detail controls are
// disabled.
template <class Record, class Entry> class ListDetail : public PanelPart<Record>
{
public:
    // What the record does with its entries.
    struct Operations
    {
        // Appends the record's entries, in its order.
        std::function<void(Record&, PropertiedArray&)> list;
        // A new entry with the entry class's defaults, added to the record;
        // null when the record takes no more.
        std::function<Entry*(Record&)> add;
        // Removes the entry from the record and destroys it.
        std::function<void(Record&, Entry*)> remove;
        // Moves a dragged entry to a row (none: the list takes no drops).
        std::function<void(Record&, Entry*, int row)> move;
        // Shows the neutral values while no entry is current.
        std::function<void()> showNeutral;
    };

    ListDetail(FieldTable<Entry> details, Operations operations, const char* listName = "List",
        const char* addName = "Add", const char* deleteName = "Delete")
        : m_details(std::move(details))
        , m_operations(std::move(operations))
        , m_listName(listName)
        , m_addName(addName)
        , m_deleteName(deleteName)
    {
    }

    // Finds the list, the buttons and the detail controls in owner and
    // binds their events there.
    void Attach(wxWindow* owner, std::function<void()> refresh = {}) override
    {
        static_cast<void>(refresh);
        m_list = FindXrcControl<PropertiedListCtrl>(owner, m_listName);
        m_addButton = FindXrcControl<wxButton>(owner, m_addName);
        m_deleteButton = FindXrcControl<wxButton>(owner, m_deleteName);
        m_details.Attach(owner, [this] { m_details.Refresh(); });
        m_details.SetAfterChange([this] {
            if (m_list != nullptr)
                m_list->RefreshSelectedItem();
        });
        const int listId = wxXmlResource::GetXRCID(m_listName);
        owner->Bind(PropertiedListSelected, [this](wxCommandEvent& event) { OnSelected(event); }, listId);
        owner->Bind(PropertiedListDelete, [this](wxCommandEvent&) { OnDelete(); }, listId);
        owner->Bind(PropertiedObjectDropped, [this](wxCommandEvent& event) { OnDropped(event); }, listId);
        owner->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, wxXmlResource::GetXRCID(m_addName));
        owner->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, wxXmlResource::GetXRCID(m_deleteName));
    }

    // Shows the record's entries with none current.
    void Show(Record* record) override
    {
        m_record = record;
        SetCurrent(nullptr);
        for (wxWindow* window : { static_cast<wxWindow*>(m_list), static_cast<wxWindow*>(m_addButton) })
            if (window != nullptr)
                window->Enable(record != nullptr);
        if (m_record == nullptr) {
            EmptyList();
            if (m_deleteButton != nullptr)
                m_deleteButton->Disable();
            DatabaseRecordPanel::EnableSizerWindows(FirstDetailControl(), false);
            return;
        }
        RefreshList();
        UpdateEntryControls();
    }

    void Forget() override
    {
        m_record = nullptr;
        SetCurrent(nullptr);
        EmptyList();
    }

    Entry* GetCurrentEntry() const { return m_details.GetSubject(); }

    void AppendBoundControls(std::vector<BoundControl>& controls) const override
    {
        controls.push_back({ m_listName, wxCLASSINFO(PropertiedListCtrl) });
        controls.push_back({ m_addName, wxCLASSINFO(wxButton) });
        controls.push_back({ m_deleteName, wxCLASSINFO(wxButton) });
        m_details.AppendBoundControls(controls);
    }

private:
    void SetCurrent(Entry* entry)
    {
        if (entry != nullptr)
            m_details.Show(entry);
        else
            m_details.Forget();
    }

    void EmptyList()
    {
        if (m_list != nullptr)
            m_list->SetObjects(PropertiedArray());
    }

    void RefreshList()
    {
        if (m_list == nullptr || m_record == nullptr)
            return;
        PropertiedArray entries;
        m_operations.list(*m_record, entries);
        m_list->SetObjects(entries);
        m_list->SelectObject(GetCurrentEntry());
    }

    void UpdateEntryControls()
    {
        const bool current = GetCurrentEntry() != nullptr;
        if (m_deleteButton != nullptr)
            m_deleteButton->Enable(current);
        DatabaseRecordPanel::EnableSizerWindows(FirstDetailControl(), current);
        if (current)
            m_details.Refresh();
        else if (m_operations.showNeutral)
            m_operations.showNeutral();
    }

    wxWindow* FirstDetailControl() const
    {
        for (const Field<Entry>& field : m_details.GetTable())
            if (wxWindow* control = m_details.GetControl(field.name))
                return control;
        return nullptr;
    }

    void OnSelected(wxCommandEvent& event)
    {
        const auto* data = dynamic_cast<const PropertiedClientData*>(event.GetClientObject());
        SetCurrent(data != nullptr ? dynamic_cast<Entry*>(data->GetObject()) : nullptr);
        UpdateEntryControls();
    }

    void OnAdd()
    {
        if (m_record == nullptr)
            return;
        Entry* entry = m_operations.add(*m_record);
        if (entry == nullptr)
            return;
        Database::GetForChange();
        SetCurrent(entry);
        RefreshList();
        UpdateEntryControls();
    }

    void OnDelete()
    {
        Entry* entry = GetCurrentEntry();
        if (m_record == nullptr || entry == nullptr)
            return;
        SetCurrent(nullptr);
        m_operations.remove(*m_record, entry);
        Database::GetForChange();
        RefreshList();
        UpdateEntryControls();
    }

    void OnDropped(wxCommandEvent& event)
    {
        const auto* data = dynamic_cast<const PropertiedClientData*>(event.GetClientObject());
        Entry* entry = data != nullptr ? dynamic_cast<Entry*>(data->GetObject()) : nullptr;
        if (m_record == nullptr || entry == nullptr || !m_operations.move)
            return;
        m_operations.move(*m_record, entry, event.GetInt());
        Database::GetForChange();
        RefreshList();
    }

    FieldBinder<Entry> m_details;
    Operations m_operations;
    const char* m_listName;
    const char* m_addName;
    const char* m_deleteName;
    PropertiedListCtrl* m_list = nullptr;
    wxButton* m_addButton = nullptr;
    wxButton* m_deleteButton = nullptr;
    Record* m_record = nullptr;
};

#endif
