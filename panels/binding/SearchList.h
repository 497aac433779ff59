#ifndef VEX_PANELS_SEARCHLIST_H
#define VEX_PANELS_SEARCHLIST_H

#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/XrcControl.h"
#include "editor/search/DBRecordListCtrl.h"
#include "filters/Filter.h"
#include "filters/SearchData.h"
#include "panels/binding/PanelPart.h"

#include <wx/button.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <utility>
#include <vector>

class BaseDatabaseTable;
class DatabaseRecord;

// The records of a table that a filter worked out from the shown record
// lets through (the teams playing in a competition), found by a search of
// the part's own on every showing and listed in a DBRecordListCtrl of the
// resource, with buttons that act on the selected row. A button is enabled
// by a selection and disabled by every showing; an action that changed
// something marks the database modified and shows the whole panel again.
//
// The list points at the part's search: the part detaches it before the
// search goes, whichever of the two is destroyed first. Without a record the
// list is emptied and disabled with its buttons.
template <class Record> class SearchList : public PanelPart<Record>
{
public:
    // A button and its work: owner is the window the part is attached to
    // (a dialog's parent), selected the selected row's record. Answers
    // whether anything changed.
    struct Action
    {
        const char* button;
        std::function<bool(wxWindow* owner, Record& record, DatabaseRecord* selected)> run;
    };

    // tableOf: the Database's table searched (&Database::GetTeamTable).
    SearchList(const char* listName, std::function<BaseDatabaseTable*(const Database&)> tableOf,
        std::function<Filter(Record&)> filterOf, std::vector<Action> actions)
        : m_listName(listName)
        , m_tableOf(std::move(tableOf))
        , m_filterOf(std::move(filterOf))
        , m_actions(std::move(actions))
        , m_buttons(m_actions.size(), nullptr)
    {
    }

    ~SearchList() override
    {
        if (m_list != nullptr)
            m_list->SetSearchData(nullptr);
    }

    void Attach(wxWindow* owner, std::function<void()> refresh) override
    {
        m_owner = owner;
        m_refresh = std::move(refresh);
        m_list = FindXrcControl<DBRecordListCtrl>(owner, m_listName);
        for (size_t i = 0; i < m_actions.size(); ++i) {
            m_buttons[i] = FindXrcControl<wxButton>(owner, m_actions[i].button);
            owner->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnAction(i); },
                wxXmlResource::GetXRCID(m_actions[i].button));
        }
        owner->Bind(RecordListSelected, [this](wxCommandEvent&) { EnableButtons(m_record != nullptr); },
            wxXmlResource::GetXRCID(m_listName));
    }

    void Show(Record* record) override
    {
        m_record = record;
        if (record == nullptr) {
            Empty();
            return;
        }
        m_search.SetFixedFilter(m_filterOf(*record));
        m_search.SetTable(m_tableOf(*Database::Get()));
        m_search.Search(nullptr);
        if (m_list != nullptr) {
            m_list->Enable();
            m_list->SetSearchData(&m_search);
        }
        EnableButtons(false);
    }

    void Forget() override
    {
        m_record = nullptr;
        Empty();
    }

    void AppendBoundControls(std::vector<BoundControl>& controls) const override
    {
        controls.push_back({ m_listName, wxCLASSINFO(DBRecordListCtrl) });
        for (const Action& action : m_actions)
            controls.push_back({ action.button, wxCLASSINFO(wxButton) });
    }

    DBRecordListCtrl* GetList() const { return m_list.get(); }
    const SearchData& GetSearch() const { return m_search; }

private:
    void Empty()
    {
        m_search.ClearResults();
        m_search.SetSelectedRecord(nullptr);
        if (m_list != nullptr) {
            m_list->SetSearchData(&m_search);
            m_list->Disable();
        }
        EnableButtons(false);
    }

    void EnableButtons(bool enable)
    {
        for (wxButton* button : m_buttons)
            if (button != nullptr)
                button->Enable(enable);
    }

    void OnAction(size_t index)
    {
        DatabaseRecord* selected = m_list != nullptr ? m_list->GetSelectedRecord() : nullptr;
        if (m_record == nullptr || selected == nullptr)
            return;
        if (!m_actions[index].run(m_owner, *m_record, selected))
            return;
        Database::GetForChange();
        if (m_refresh)
            m_refresh();
    }

    const char* m_listName;
    const std::function<BaseDatabaseTable*(const Database&)> m_tableOf;
    const std::function<Filter(Record&)> m_filterOf;
    const std::vector<Action> m_actions;
    std::vector<wxButton*> m_buttons;
    SearchData m_search;
    wxWindow* m_owner = nullptr;
    std::function<void()> m_refresh;
    wxWeakRef<DBRecordListCtrl> m_list;
    Record* m_record = nullptr;
};

#endif
