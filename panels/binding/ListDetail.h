#ifndef VEX_PANELS_LISTDETAIL_H
#define VEX_PANELS_LISTDETAIL_H

#include "core/DBRecordArray.h"
#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/XrcControl.h"
#include "panels/binding/EntryList.h"
#include "panels/binding/FieldBinder.h"
#include "panels/binding/ListDetailForm.h"
#include "panels/binding/PanelPart.h"
#include "panels/binding/SeenFrom.h"
#include "panels/binding/ShowRecordEvent.h"

#include <wx/button.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// List-and-detail editing of a record's list of small entries (history
// lines, injuries, capacity changes ...): a list of the entries, an "Add"
// and a "Delete" button, and the current entry's detail controls, which
// sit together in one sizer (or in the sizers the form names) and are
// enabled together. The detail controls are a binding table over the
// entry; while no entry is current they are disabled and show their
// kinds' neutral values, which read as no value held (no number, no date).
// The form (panels/binding/ListDetailForm.h) chooses the list (in the record's
// order, or records sorted by a property), whether a detail change redraws
// the entry's row or fills the list again (sorting it, the entry staying
// selected), and whether a new entry becomes the current one. Selecting a
// row is no edit: it never marks the database modified.
// Activating the current entry (double click, Enter) asks the main window
// to show the record it stands for, when the operations name one.
//
// The detail controls' subject, Detail, is the entry itself, or
// SeenFrom<Record, Entry> (panels/binding/SeenFrom.h) where what they show depends
// on the record whose list it is (the other club of a link). The record
// shown is the list's context object, so a column can do the same.
//
// Without a record (a projection that gave nothing, or a record about to
// be freed) the list is emptied, since its rows draw the entries
// themselves, and the list, the buttons and the detail controls are
// disabled.
template <class Record, class Entry, class Detail = Entry> class ListDetail : public PanelPart<Record>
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
        // Moves a dragged entry to a row; false when it stays where it was
        // (dropped on its own row, or not the record's). None: the list
        // takes no drops.
        std::function<bool(Record&, Entry*, int row)> move;
        // The record an activated entry stands for (its division, its
        // club), which the main window is asked to show. None: activating
        // does nothing.
        std::function<DatabaseRecord*(Detail&)> recordOf;

        // A list over a getter that gives the entries as records.
        static std::function<void(Record&, PropertiedArray&)> ListedAsRecords(
            void (Record::*get)(DBRecordArray&) const)
        {
            return [get](Record& record, PropertiedArray& entries) {
                DBRecordArray records;
                (record.*get)(records);
                for (size_t i = 0; i < records.GetCount(); ++i)
                    entries.Add(records.GetAt(i));
            };
        }
    };

    ListDetail(FieldTable<Detail> details, Operations operations, ListDetailForm form)
        : m_details(std::move(details))
        , m_operations(std::move(operations))
        , m_form(std::move(form))
        , m_list(MakeEntryList(m_form.sortKey))
    {
    }
    ListDetail(FieldTable<Detail> details, Operations operations, const char* listName = "List",
        const char* addName = "Add", const char* deleteName = "Delete")
        : ListDetail(
            std::move(details), std::move(operations), ListDetailForm().Names(listName, addName, deleteName))
    {
    }

    // Finds the list, the buttons and the detail controls in owner and
    // binds their events there.
    void Attach(wxWindow* owner, std::function<void()> refresh = {}) override
    {
        static_cast<void>(refresh);
        m_owner = owner;
        m_list->Attach(owner, m_form.list,
            { [this](Propertied* object) { OnSelected(object); }, [this] { OnDelete(); },
                [this](Propertied* object, int row) { OnDropped(object, row); }, [this] { OnActivated(); } });
        m_addButton = FindXrcControl<wxButton>(owner, m_form.add);
        m_deleteButton = FindXrcControl<wxButton>(owner, m_form.remove);
        m_details.Attach(owner, [this] { m_details.Refresh(); });
        m_details.SetAfterChange([this] {
            if (m_form.refillAfterChange)
                RefreshList();
            else
                m_list->RedrawSelected();
        });
        for (const char* name : m_form.detailSizers)
            m_sizerControls.push_back(FindXrcWindow(owner, name, wxCLASSINFO(wxWindow)));
        if (m_form.detailSizers.empty())
            m_sizerControls.push_back(FirstDetailControl());
        auto onAdd = [this](wxCommandEvent&) { OnAdd(); };
        auto onDelete = [this](wxCommandEvent&) { OnDelete(); };
        owner->Bind(wxEVT_BUTTON, onAdd, wxXmlResource::GetXRCID(m_form.add));
        owner->Bind(wxEVT_BUTTON, onDelete, wxXmlResource::GetXRCID(m_form.remove));
    }

    // Shows the record's entries with none current.
    void Show(Record* record) override
    {
        m_record = record;
        SetCurrent(nullptr);
        SetListContext(record);
        for (wxWindow* window : { m_list->GetWindow(), static_cast<wxWindow*>(m_addButton) })
            if (window != nullptr)
                window->Enable(record != nullptr);
        if (m_record == nullptr) {
            m_list->Empty();
            if (m_deleteButton != nullptr)
                m_deleteButton->Disable();
            EnableDetails(false);
            return;
        }
        RefreshList();
        UpdateEntryControls();
    }

    void Forget() override
    {
        m_record = nullptr;
        SetCurrent(nullptr);
        m_list->Empty();
        SetListContext(nullptr);
    }

    Entry* GetCurrentEntry() const { return m_current; }

    void AppendBoundControls(std::vector<BoundControl>& controls) const override
    {
        controls.push_back({ m_form.list, m_list->GetControlClass() });
        controls.push_back({ m_form.add, wxCLASSINFO(wxButton) });
        controls.push_back({ m_form.remove, wxCLASSINFO(wxButton) });
        m_details.AppendBoundControls(controls);
    }

private:
    static constexpr bool kEntryIsDetail = std::is_same_v<Detail, Entry>;

    void SetCurrent(Entry* entry)
    {
        m_current = entry;
        // Without an entry every detail control is disabled, wherever it sits.
        m_details.Show(CurrentDetail());
    }

    // The detail controls' subject for the current entry; null without one.
    Detail* CurrentDetail()
    {
        if constexpr (kEntryIsDetail) {
            return m_current;
        } else {
            m_seen = Detail { m_record, m_current };
            return m_current != nullptr && m_record != nullptr ? &m_seen : nullptr;
        }
    }

    void SetListContext(Record* record)
    {
        if constexpr (std::is_convertible_v<Record*, Propertied*>)
            m_list->SetContext(record);
        else
            static_cast<void>(record);
    }

    void RefreshList()
    {
        if (m_record == nullptr)
            return;
        PropertiedArray entries;
        m_operations.list(*m_record, entries);
        m_list->Fill(entries, GetCurrentEntry());
    }

    void UpdateEntryControls()
    {
        const bool current = GetCurrentEntry() != nullptr;
        if (m_deleteButton != nullptr)
            m_deleteButton->Enable(current);
        EnableDetails(current);
        if (current)
            m_details.Refresh();
        else
            m_details.ShowNeutral();
    }

    void EnableDetails(bool enable)
    {
        for (wxWindow* control : m_sizerControls)
            DatabaseRecordPanel::EnableSizerWindows(control, enable);
    }

    wxWindow* FirstDetailControl() const
    {
        for (const Field<Detail>& field : m_details.GetTable())
            if (wxWindow* control = m_details.GetControl(field.name))
                return control;
        return nullptr;
    }

    void OnSelected(Propertied* object)
    {
        SetCurrent(dynamic_cast<Entry*>(object));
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
        if (!m_form.addSelects) {
            RefreshList();
            return;
        }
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

    void OnActivated()
    {
        Detail* detail = CurrentDetail();
        if (m_record != nullptr && detail != nullptr && m_operations.recordOf)
            SendShowRecord(m_owner, m_operations.recordOf(*detail));
    }

    void OnDropped(Propertied* object, int row)
    {
        Entry* entry = dynamic_cast<Entry*>(object);
        if (m_record == nullptr || entry == nullptr || !m_operations.move)
            return;
        if (!m_operations.move(*m_record, entry, row))
            return;
        Database::GetForChange();
        RefreshList();
    }

    FieldBinder<Detail> m_details;
    Operations m_operations;
    const ListDetailForm m_form;
    const std::unique_ptr<EntryList> m_list;
    std::vector<wxWindow*> m_sizerControls;
    wxWindow* m_owner = nullptr;
    wxButton* m_addButton = nullptr;
    wxButton* m_deleteButton = nullptr;
    Record* m_record = nullptr;
    Entry* m_current = nullptr;
    // The current entry as seen from the record, when the details need it.
    std::conditional_t<kEntryIsDetail, bool, Detail> m_seen {};
};

#endif
