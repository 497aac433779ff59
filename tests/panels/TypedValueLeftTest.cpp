// A value typed into a record panel and left at once, as a user with a
// mouse leaves it: a click on the next row of the list above, a button, a
// tab, a picker, the sections tree, the recent items, a shortcut, a menu,
// closing the window. The toolkit tells the control it lost the focus only
// after the click was handled, and the control's own late report comes
// 400 ms after the last key; the value must still reach the record it was
// typed for. Keys and clicks are real input, each script leaving right
// after the last key.
#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "core/LocaleDate.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/PendingReport.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/TablePanel.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "editor/search/BasePropertiedListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "editor/search/SearchDialog.h"
#include "filters/SearchRecord.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"
#include "gui/SearchSectionSuite.h"
#include "gui/UserSteps.h"
#include "panels/RecordWalk.h"

#include <wx/button.h>
#include <wx/combo.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>

namespace {

// Where a control of the panel shown is typed into: the spin or text
// itself, a date panel's picker text.
wxWindow* TypingTarget(wxWindow* control)
{
    if (dynamic_cast<DatePanel*>(control) == nullptr)
        return control;
    for (wxWindow* child : control->GetChildren())
        for (wxWindow* inner : child->GetChildren())
            if (auto* combo = dynamic_cast<wxComboCtrl*>(inner))
                return combo->GetTextCtrl();
    return nullptr;
}

wxString DateText(const ShortDate& date)
{
    return date.GetDateTime().Format(ShortDatePattern());
}

// What the control shows, in the form the user types it.
wxString Shown(wxWindow* control)
{
    if (auto* spin = dynamic_cast<EditorSpinCtrl*>(control))
        return wxString::Format("%d", spin->GetValue());
    if (auto* text = dynamic_cast<EditorTextCtrl*>(control))
        return text->GetValue();
    if (auto* date = dynamic_cast<DatePanel*>(control))
        return DateText(date->GetDate());
    return wxS("(no typed control)");
}

// A value the control takes that neither row shows.
wxString OtherValue(wxWindow* control, const wxString& first, const wxString& second)
{
    std::vector<wxString> candidates;
    if (dynamic_cast<EditorSpinCtrl*>(control) != nullptr)
        candidates = { wxS("7"), wxS("8"), wxS("9") };
    else if (dynamic_cast<DatePanel*>(control) != nullptr)
        for (int year : { 2003, 2004, 2005 })
            candidates.push_back(DateText(ShortDate(40, static_cast<uint16_t>(year))));
    else
        candidates = { wxS("Typed"), wxS("Keyed"), wxS("Written") };
    for (const wxString& value : candidates)
        if (value != first && value != second)
            return value;
    return wxString();
}

bool HasFocusIn(const wxWindow* window)
{
    wxWindow* focus = wxWindow::FindFocus();
    return window != nullptr && focus != nullptr && (focus == window || window->IsDescendant(focus));
}

wxTreeItemId FindItem(const wxTreeCtrl* tree, const wxTreeItemId& item, const wxString& title)
{
    if (tree->GetItemText(item) == title)
        return item;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk(); child = tree->GetNextChild(item, cookie))
        if (wxTreeItemId found = FindItem(tree, child, title); found.IsOk())
            return found;
    return wxTreeItemId();
}

// A point of the notebook's tab of the page, found by asking the notebook.
wxPoint TabOf(const wxNotebook* notebook, int page)
{
    for (int y = 4; y < 60; y += 4)
        for (int x = 4; x < notebook->GetClientSize().x; x += 8)
            if (notebook->HitTest(wxPoint(x, y)) == page)
                return wxPoint(x + 8, y + 4);
    return wxDefaultPosition;
}

void ClickRow(BasePropertiedListCtrl* list, int row)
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

} // namespace

// Every list with details below it: a value typed into the first row's
// details and left by a click on the second row is the first row's, and
// the second row keeps its own.
TEST_F(TypedValueLeftTest, AValueLeftForTheNextRowOfTheListIsTheFirstRows)
{
    using namespace vex;
    const ListWithDetails lists[] = {
        { "club history", RecordType::kClub, Section::kClubHistory, "ClubHistoryList", "Position", "AddHistory" },
        { "award history", RecordType::kAward, Section::kAwardHistory, "AwardHistoryList", "FirstPlacedName",
            "AddHistory" },
        { "nation languages", RecordType::kNation, Section::kNationLanguages, "Languages", "Percentage",
            "AddLanguage" },
        { "friendlies", RecordType::kNation, Section::kNationFriendlies, "Friendlies", "Date", "AddFriendly" },
        { "affiliations", RecordType::kClub, Section::kClubAffiliatedClubs, "Affiliations", "StartDate",
            "AddAffiliation" },
        { "regional divisions", RecordType::kClub, Section::kClubCompetitions, "DivisionList", "RegionalLevel",
            "AddDivision" },
        { "stadium changes", RecordType::kStadium, Section::kStadiumCapacityChanges, "ChangeList", "Capacity",
            "AddChange" },
        { "playing history", RecordType::kPerson, Section::kPersonPlayingHistory, "PlayingHistoryList", "Year",
            "Add" },
        { "non-playing history", RecordType::kPerson, Section::kPersonNonPlayingHistory, "NonPlayingHistoryList",
            "DateJoined", "Add" },
    };
    for (const ListWithDetails& where : lists) {
        SCOPED_TRACE(where.name);
        ASSERT_TRUE(HasPanel(where.kind, where.section));
        DatabaseRecord* record = ShowRecordWithTwoRows(where);
        ASSERT_NE(record, nullptr) << "a record with two rows";
        auto* list = Shown<BasePropertiedListCtrl>(where.list);
        Propertied* first = list->GetObject(0);
        Propertied* second = list->GetObject(1);
        const wxString secondShown = ShownForRow(where, second);
        const wxString typed = OtherValue(Shown<wxWindow>(where.control), ShownForRow(where, first), secondShown);
        m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
        m_frame->ShowRecord(record, where.section);
        FlushEvents();

        InputScript script;
        SelectTypeAndLeave(script, where, [typed] { return typed; },
            [this, where] { ClickRow(Shown<BasePropertiedListCtrl>(where.list), 1); });
        script.Then(
            wxS("the second row shown"),
            [this, where, second] {
                auto* shown = Shown<BasePropertiedListCtrl>(where.list);
                return shown != nullptr && shown->GetSelectedObject() == second && !PendingReport::AnyWaiting();
            },
            [] {});
        ASSERT_TRUE(script.Run());
        FlushEvents();
        EXPECT_EQ(ShownForRow(where, first), typed);
        EXPECT_EQ(ShownForRow(where, second), secondShown);
        EXPECT_TRUE(Database::Get()->IsModified());
    }
}

namespace {

// A way out of a control, right after its last key, and what follows it.
struct Leave
{
    const char* name;
    InputScript::Act act;
    // Steps that wait for the leave to be done (a dialog to answer...).
    std::function<void(InputScript&, UserSteps&)> then;
};

} // namespace

// Every other way out: the value typed into the first season of a club's
// history is that season's, however the user leaves it.
TEST_F(TypedValueLeftTest, AValueLeftByAnyOtherInputIsTheRecords)
{
    const ListWithDetails where { "club history", vex::RecordType::kClub, vex::Section::kClubHistory,
        "ClubHistoryList", "Position", "AddHistory" };
    ASSERT_TRUE(HasPanel(where.kind, where.section));
    DatabaseRecord* record = ShowRecordWithTwoRows(where);
    ASSERT_NE(record, nullptr) << "a club with two seasons";
    Propertied* first = Shown<BasePropertiedListCtrl>(where.list)->GetObject(0);
    const auto dialogClosed = [](InputScript& script, const char* what, std::function<wxDialog*()> dialog) {
        script.Then(wxString(what) + wxS(" open"), [dialog] { return dialog() != nullptr; },
            [dialog] {
                RealInput::FocusWindowOf(dialog());
                RealInput::Keys(wxS("Escape"));
            });
        script.Then(wxString(what) + wxS(" closed"), [dialog] { return dialog() == nullptr; }, [] {});
    };
    const Leave leaves[] = {
        { "Add", [this] { RealInput::Click(Shown<wxButton>("AddHistory")); },
            [this](InputScript& script, UserSteps&) {
                script.Then(wxS("a season added"), [this] {
                    auto* list = Shown<BasePropertiedListCtrl>("ClubHistoryList");
                    return list != nullptr && list->GetObjectCount() > 2;
                }, [] {});
            } },
        { "the division picker's button",
            [this] {
                auto* picker = Shown<RecordPicker>("Division");
                RealInput::Click(picker->FindWindow(XRCID("SelectRecordButton")));
            },
            [dialogClosed](InputScript& script, UserSteps&) {
                dialogClosed(script, "the search", [] { return OpenModalDialog<SearchDialog>(); });
            } },
        { "the sections tree",
            [this] {
                SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
                wxRect rect;
                tree->GetBoundingRect(FindItem(tree, tree->GetRootItem(), wxS("Details")), rect, true);
                RealInput::Click(tree, wxPoint(rect.x + 5, rect.y + rect.height / 2));
            },
            [this](InputScript& script, UserSteps&) {
                script.Then(wxS("the details shown"), [this] {
                    return m_frame->GetCurrentRecord() != nullptr
                        && m_frame->GetCurrentRecord()->GetCurrentSection() == vex::Section::kClubDetails;
                }, [] {});
            } },
        { "the recent items", [this] { RealInput::Click(m_frame->GetRecentItems(), wxPoint(20, 8)); },
            [this](InputScript& script, UserSteps&) {
                script.Then(wxS("the search shown"),
                    [this] { return m_frame->GetCurrentRecord() == &SearchRecord::Get(); }, [] {});
            } },
        { "Ctrl+S", [] { RealInput::Keys(wxS("ctrl+s")); },
            [dialogClosed](InputScript& script, UserSteps&) {
                dialogClosed(script, "the chooser", [] { return OpenModalDialog<SelectDatabaseDialog>(); });
            } },
        // The menu opens on the script's next tick, 30 ms on.
        { "Edit, Create, Club", [] {},
            [this, record](InputScript& script, UserSteps& user) {
                user.ChooseMenuItem(wxS("e"), wxS("c"));
                user.ChooseSubMenuItem(wxS("c"));
                script.Then(wxS("the club created"), [this, record] {
                    DatabaseRecord* shown = m_frame->GetCurrentRecord();
                    return shown != nullptr && shown != record && shown->GetRecordType() == vex::RecordType::kClub;
                }, [] {});
            } },
        // No window manager runs on the virtual display: the window is asked
        // to close as one would ask it, after the keys already queued. The
        // question it asks runs its own loop, so not inside the script's step.
        { "closing the window", [this] { m_frame->CallAfter([this] { m_frame->Close(); }); },
            [](InputScript&, UserSteps& user) { user.AnswerSaveQuestion(wxS("Escape")); } },
    };
    int value = 20;
    for (const Leave& leave : leaves) {
        SCOPED_TRACE(leave.name);
        const wxString typed = wxString::Format("%d", ++value);
        m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
        m_frame->ShowRecord(record, where.section);
        FlushEvents();
        InputScript script;
        UserSteps user(script, *m_frame);
        SelectTypeAndLeave(script, where, [typed] { return typed; }, leave.act);
        leave.then(script, user);
        ASSERT_TRUE(script.Run());
        FlushEvents();
        m_frame->ShowRecord(record, where.section);
        FlushEvents();
        EXPECT_EQ(ShownForRow(where, first), typed);
    }
}

// A tab of the notebook the control sits in.
TEST_F(TypedValueLeftTest, AValueLeftForAnotherTabIsTheRecords)
{
    DatabaseRecord* club = Database::Get()->GetTableOfType(vex::RecordType::kClub)->GetRecord(0);
    ASSERT_TRUE(HasPanel(vex::RecordType::kClub, vex::Section::kClubFinances));
    m_frame->ShowRecord(club, vex::Section::kClubFinances);
    FlushEvents();
    const wxString before = ::Shown(Shown<wxWindow>("Balance"));
    const wxString typed = before == wxS("12345") ? wxS("54321") : wxS("12345");
    InputScript script;
    TypeAndLeave(script, wxS("Balance"), Named("Balance"), [] { return true; }, [typed] { return typed; }, [this] {
        auto* notebook = Shown<wxNotebook>("FinanceGrids");
        RealInput::Click(notebook, TabOf(notebook, 1));
    });
    script.Then(wxS("the second page"), [this] { return Shown<wxNotebook>("FinanceGrids")->GetSelection() == 1; },
        [] {});
    ASSERT_TRUE(script.Run());
    m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
    m_frame->ShowRecord(club, vex::Section::kClubFinances);
    FlushEvents();
    EXPECT_EQ(::Shown(Shown<wxWindow>("Balance")), typed);
}

// A cell of a grid, left for the grid's Add, which builds the grid anew.
TEST_F(TypedValueLeftTest, AValueLeftForTheGridsAddIsTheRecords)
{
    DatabaseRecord* club = Database::Get()->GetTableOfType(vex::RecordType::kClub)->GetRecord(0);
    ASSERT_TRUE(HasPanel(vex::RecordType::kClub, vex::Section::kClubFinances));
    m_frame->ShowRecord(club, vex::Section::kClubFinances);
    FlushEvents();
    auto* debts = Shown<TablePanel>("Debts");
    ASSERT_NE(debts, nullptr);
    if (debts->GetRowCount() == 0) {
        ASSERT_TRUE(SendCommand(debts->FindWindow(XRCID("Add")), wxEVT_BUTTON));
    }
    FlushEvents();
    const int rows = Shown<TablePanel>("Debts")->GetRowCount();
    ASSERT_GT(rows, 0);
    const auto firstCell = [this]() -> wxWindow* {
        TablePanel* table = Shown<TablePanel>("Debts");
        for (wxWindow* child : table != nullptr ? table->GetScrolledWindow()->GetChildren() : wxWindowList())
            if (dynamic_cast<EditorSpinCtrl*>(child) != nullptr)
                return child;
        return nullptr;
    };
    const wxString typed = ::Shown(firstCell()) == wxS("4321") ? wxS("1234") : wxS("4321");
    InputScript script;
    TypeAndLeave(script, wxS("the first debt"), firstCell, [] { return true; }, [typed] { return typed; },
        [this] { RealInput::Click(Shown<TablePanel>("Debts")->FindWindow(XRCID("Add"))); });
    script.Then(wxS("a debt added"), [this, rows] { return Shown<TablePanel>("Debts")->GetRowCount() > rows; },
        [] {});
    ASSERT_TRUE(script.Run());
    m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
    m_frame->ShowRecord(club, vex::Section::kClubFinances);
    FlushEvents();
    EXPECT_EQ(::Shown(firstCell()), typed);
}
