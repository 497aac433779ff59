#ifndef VEX_TESTS_PANELS_TYPEDVALUELEFT_H
#define VEX_TESTS_PANELS_TYPEDVALUELEFT_H

// The main window over a built database, and a user who types into a
// control of a record panel and leaves it right after the last key, with
// real input (TypedValueLeftTest.cpp, TypedValueLeftGridsTest.cpp).
#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "core/LocaleDate.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/BasePropertiedListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchRecord.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"
#include "gui/SearchSectionSuite.h"

#include <wx/combo.h>

#include <functional>

// Where a control of the panel shown is typed into: the spin or text
// itself, a date panel's picker text.
inline wxWindow* TypingTarget(wxWindow* control)
{
    if (dynamic_cast<DatePanel*>(control) == nullptr)
        return control;
    for (wxWindow* child : control->GetChildren())
        for (wxWindow* inner : child->GetChildren())
            if (auto* combo = dynamic_cast<wxComboCtrl*>(inner))
                return combo->GetTextCtrl();
    return nullptr;
}

inline wxString DateText(const ShortDate& date)
{
    return date.GetDateTime().Format(ShortDatePattern());
}

// What the control shows, in the form the user types it.
inline wxString Shown(wxWindow* control)
{
    if (auto* spin = dynamic_cast<EditorSpinCtrl*>(control))
        return wxString::Format("%d", spin->GetValue());
    if (auto* text = dynamic_cast<EditorTextCtrl*>(control))
        return text->GetValue();
    if (auto* date = dynamic_cast<DatePanel*>(control))
        return DateText(date->GetDate());
    return wxS("(no typed control)");
}

inline bool HasFocusIn(const wxWindow* window)
{
    wxWindow* focus = wxWindow::FindFocus();
    return window != nullptr && focus != nullptr && (focus == window || window->IsDescendant(focus));
}

inline void ClickRow(BasePropertiedListCtrl* list, int row)
{
    list->EnsureVisible(row);
    wxRect rect;
    list->GetItemRect(row, rect);
    RealInput::Click(list, wxPoint(rect.x + 20, rect.y + rect.height / 2));
}

// A list with details in a record's section, and the typed control below.
struct ListWithDetails
{
    const char* name;
    int kind;
    uint32_t section;
    const char* list;
    const char* control;
    // The list's Add button, for a database without a record with two rows.
    const char* add;
};

class TypedValueLeftTest : public SearchSectionSuite<300, 2008>
{
protected:
    void SetUp() override
    {
        if (!RealInput::Available())
            GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
        SearchSectionSuite::SetUp();
        // As the program's start-up sets it: a picker's button searches.
        SetRecordSearchRunner(&ShowRecordSearchDialog);
        ASSERT_TRUE(RealInput::FocusWindowOf(m_frame));
    }
    void TearDown() override
    {
        SetRecordSearchRunner(nullptr);
        SearchSectionSuite::TearDown();
    }

    template <class T> T* Shown(const char* name) const
    {
        DatabaseRecordPanel* panel = m_frame->GetSectionPanel()->GetCurrentPanel();
        return panel != nullptr ? dynamic_cast<T*>(panel->FindWindow(XRCID(name))) : nullptr;
    }

    // Selects the row from code and answers what the control shows.
    wxString ShownForRow(const ListWithDetails& where, Propertied* entry)
    {
        auto* list = Shown<BasePropertiedListCtrl>(where.list);
        if (list == nullptr || list->SelectObject(entry) < 0)
            return wxS("(row gone)");
        FlushEvents();
        return ::Shown(Shown<wxWindow>(where.control));
    }

    // A record of the kind whose list shows two rows, each with the typed
    // control enabled, shown in the section; null when none. The first
    // record with two rows, or else the first record given two with its Add
    // (a date picked where it was not set).
    DatabaseRecord* ShowRecordWithTwoRows(const ListWithDetails& where)
    {
        BaseDatabaseTable* table = Database::Get()->GetTableOfType(where.kind);
        if (table == nullptr || table->GetCount() == 0)
            return nullptr;
        for (uint32_t i = 0; i < table->GetCount() && i < 400; ++i) {
            DatabaseRecord* record = table->GetRecord(static_cast<int32_t>(i));
            m_frame->ShowRecord(record, where.section);
            if (HasTwoUsableRows(where, false))
                return ShownAfresh(record, where);
        }
        DatabaseRecord* record = table->GetRecord(0);
        m_frame->ShowRecord(record, where.section);
        for (int added = 0; added < 2 && RowCount(where) < 2; ++added)
            SendCommand(Shown<wxWindow>(where.add), wxEVT_BUTTON);
        FlushEvents();
        return HasTwoUsableRows(where, true) ? ShownAfresh(record, where) : nullptr;
    }
    int RowCount(const ListWithDetails& where) const
    {
        auto* list = Shown<BasePropertiedListCtrl>(where.list);
        return list != nullptr ? list->GetObjectCount() : 0;
    }
    bool HasTwoUsableRows(const ListWithDetails& where, bool tickDates)
    {
        if (RowCount(where) < 2)
            return false;
        auto* list = Shown<BasePropertiedListCtrl>(where.list);
        bool usable = true;
        for (int row : { 1, 0 }) {
            list->SelectObject(list->GetObject(row));
            wxWindow* control = Shown<wxWindow>(where.control);
            auto* date = dynamic_cast<DatePanel*>(control);
            if (tickDates && date != nullptr && date->GetDate() == ShortDate::GetNullDate())
                PickDate(date, ShortDate(static_cast<int16_t>(40 + row), 2001));
            wxWindow* target = TypingTarget(control);
            usable = usable && target != nullptr && target->IsEnabled();
        }
        return usable;
    }
    // A date the user picked in the panel's calendar.
    static void PickDate(DatePanel* panel, const ShortDate& date)
    {
        DateClientData data;
        data.SetDate(date);
        wxCommandEvent event(DatePanelChanged, panel->GetId());
        event.SetEventObject(panel);
        event.SetClientObject(&data);
        panel->GetEventHandler()->ProcessEvent(event);
        FlushEvents();
    }
    // Shown again, with no row selected.
    DatabaseRecord* ShownAfresh(DatabaseRecord* record, const ListWithDetails& where)
    {
        m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
        m_frame->ShowRecord(record, where.section);
        FlushEvents();
        return record;
    }

    // The user clicks the list's first row, clicks into the control, types
    // value over what it shows and, right after the last key, leaves.
    void SelectTypeAndLeave(InputScript& script, const ListWithDetails& where, std::function<wxString()> value,
        InputScript::Act leave)
    {
        script.Then(
            wxS("the list"), [this, &script, where] { return script.Settled(Shown<BasePropertiedListCtrl>(where.list)); },
            [this, where] { ClickRow(Shown<BasePropertiedListCtrl>(where.list), 0); });
        TypeAndLeave(
            script, where.control, Named(where.control),
            [this, where] {
                auto* list = Shown<BasePropertiedListCtrl>(where.list);
                return list != nullptr && list->GetSelectedRow() == 0;
            },
            std::move(value), std::move(leave));
    }

    // Once ready, the user clicks into the control, types value over what
    // it shows and leaves right after the last key.
    void TypeAndLeave(InputScript& script, const wxString& what, std::function<wxWindow*()> control,
        InputScript::Ready ready, std::function<wxString()> value, InputScript::Act leave)
    {
        script.Then(
            wxS("the control ") + what,
            [&script, control, ready] {
                wxWindow* target = TypingTarget(control());
                return ready() && target != nullptr && target->IsEnabled() && script.Settled(target);
            },
            [control] {
                wxWindow* target = TypingTarget(control());
                RealInput::FocusWindowOf(target);
                // Inside the text, clear of the frame, which takes no click.
                RealInput::Click(target, wxPoint(20, target->GetClientSize().y / 2));
            });
        script.Then(
            wxS("the keyboard in ") + what, [control] { return HasFocusIn(control()); },
            [value, leave] {
                RealInput::Keys(wxS("ctrl+a"));
                RealInput::Type(value());
                leave();
            });
    }
    std::function<wxWindow*()> Named(const char* name)
    {
        return [this, name] { return Shown<wxWindow>(name); };
    }
};

#endif
