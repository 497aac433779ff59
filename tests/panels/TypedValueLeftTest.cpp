// A value typed into a record panel and left at once, as a user with a
// mouse leaves it: a click on the next row of the list above, a button, a
// tab, a picker, the sections tree, the recent items, a shortcut, a menu,
// closing the window. The toolkit tells the control it lost the focus only
// after the click was handled, and the control's own late report comes
// 400 ms after the last key; the value must still reach the record it was
// typed for. Keys and clicks are real input, each script leaving right
// after the last key.
#include "panels/TypedValueLeft.h"

#include "core/RecordTypes.h"
#include "editor/controls/PendingReport.h"
#include "editor/controls/RecordPicker.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "editor/search/SearchDialog.h"
#include "gui/UserSteps.h"
#include "panels/RecordWalk.h"

#include <wx/button.h>
#include <wx/treectrl.h>

#include <string>
#include <vector>

namespace {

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

namespace {

// A list sorted by the control's value, and values of that key that come
// after and before every row the builder makes.
struct SortKey
{
    ListWithDetails where;
    const char* later;
    const char* earlier;
};

// Counts the presses the parts of a list get, and whether a typed value
// still waited at one.
struct PressProbe
{
    void OnPress(wxMouseEvent& event)
    {
        ++presses;
        waiting = waiting || PendingReport::AnyWaiting();
        event.Skip();
    }
    void Watch(wxWindow* list, const wxEventTypeTag<wxMouseEvent>& type, bool watch)
    {
        for (wxWindow* part : list->GetChildren()) {
            if (watch)
                part->Bind(type, &PressProbe::OnPress, this);
            else
                part->Unbind(type, &PressProbe::OnPress, this);
        }
    }
    int presses = 0;
    bool waiting = false;
};

// The shown text of a sort key, as a number to compare.
double KeyOf(const wxString& shown)
{
    wxDateTime date;
    if (ParseDate(shown, ShortDatePattern(), date))
        return static_cast<double>(date.GetJDN());
    double number = 0;
    return shown.ToDouble(&number) ? number : 0;
}

} // namespace

// The user types a new sort key into the first row's details and, right
// after the last key, clicks the second row. The value is reported first
// and moves the first row past the second; the click still selects the
// second row's record, which was under the pointer when the button went
// down, not the row that has come there since.
TEST_F(TypedValueLeftTest, AClickRightAfterATypedSortKeySelectsTheRecordPressedOn)
{
    using namespace vex;
    const SortKey keys[] = {
        { { "club history", RecordType::kClub, Section::kClubHistory, "ClubHistoryList", "Year", "AddHistory" },
            "4000", "1" },
        { { "stadium changes", RecordType::kStadium, Section::kStadiumCapacityChanges, "ChangeList", "Date",
              "AddChange" },
            "01/02/2090", "01/02/1901" },
    };
    for (const SortKey& key : keys) {
        const ListWithDetails& where = key.where;
        SCOPED_TRACE(where.name);
        ASSERT_TRUE(HasPanel(where.kind, where.section));
        DatabaseRecord* record = ShowRecordWithTwoRows(where);
        ASSERT_NE(record, nullptr) << "a record with two rows";
        auto* list = Shown<BasePropertiedListCtrl>(where.list);
        Propertied* first = list->GetObject(0);
        Propertied* second = list->GetObject(1);
        const wxString secondShown = ShownForRow(where, second);
        const bool ascending = KeyOf(ShownForRow(where, first)) <= KeyOf(secondShown);
        const wxString typed = ascending ? key.later : key.earlier;
        m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
        m_frame->ShowRecord(record, where.section);
        FlushEvents();

        InputScript script;
        SelectTypeAndLeave(script, where, [typed] { return typed; },
            [this, where] { ClickRow(Shown<BasePropertiedListCtrl>(where.list), 1); });
        // The click made a row other than the typed one current.
        script.Then(
            wxS("another row selected"),
            [this, where, first] {
                auto* shown = Shown<BasePropertiedListCtrl>(where.list);
                return shown != nullptr && shown->GetSelectedObject() != nullptr
                    && shown->GetSelectedObject() != first && !PendingReport::AnyWaiting();
            },
            [] {});
        ASSERT_TRUE(script.Run());
        FlushEvents();
        list = Shown<BasePropertiedListCtrl>(where.list);
        EXPECT_GT(list->FindObjectRow(first), list->FindObjectRow(second)) << "the typed key moved the row";
        EXPECT_EQ(list->GetSelectedObject(), second) << "the record under the pointer at the press";
        EXPECT_EQ(::Shown(Shown<wxWindow>(where.control)), secondShown);
        EXPECT_EQ(ShownForRow(where, first), typed);
        EXPECT_EQ(ShownForRow(where, second), secondShown);
    }
}

// A right click on the second row selects it (the toolkit's list selects
// on a right press), a middle click only tells the list; either way the
// value typed into the first row's details is reported before the list
// sees the press, and is the first row's.
TEST_F(TypedValueLeftTest, AValueLeftByARightOrMiddleClickOnAnotherRowIsTheFirstRows)
{
    const ListWithDetails where { "club history", vex::RecordType::kClub, vex::Section::kClubHistory,
        "ClubHistoryList", "Position", "AddHistory" };
    ASSERT_TRUE(HasPanel(where.kind, where.section));
    DatabaseRecord* record = ShowRecordWithTwoRows(where);
    ASSERT_NE(record, nullptr) << "a club with two seasons";
    auto* list = Shown<BasePropertiedListCtrl>(where.list);
    Propertied* first = list->GetObject(0);
    Propertied* second = list->GetObject(1);
    const wxString secondShown = ShownForRow(where, second);
    struct Press
    {
        const char* name;
        wxEventTypeTag<wxMouseEvent> type;
        bool (*click)(const wxWindow*, wxPoint);
        bool selects;
    };
    const Press presses[] = {
        { "right", wxEVT_RIGHT_DOWN, &RealInput::RightClick, true },
        { "middle", wxEVT_MIDDLE_DOWN, &RealInput::MiddleClick, false },
    };
    int value = 40;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        const wxString typed = wxString::Format("%d", ++value);
        m_frame->ShowRecord(&SearchRecord::Get(), vex::kNullCode);
        m_frame->ShowRecord(record, where.section);
        FlushEvents();
        list = Shown<BasePropertiedListCtrl>(where.list);
        PressProbe probe;
        probe.Watch(list, press.type, true);

        InputScript script;
        SelectTypeAndLeave(script, where, [typed] { return typed; }, [this, where, press] {
            auto* shown = Shown<BasePropertiedListCtrl>(where.list);
            shown->EnsureVisible(1);
            wxRect rect;
            shown->GetItemRect(1, rect);
            press.click(shown, wxPoint(rect.x + 20, rect.y + rect.height / 2));
        });
        script.Then(wxS("the press handled"),
            [&probe] { return probe.presses > 0 && !PendingReport::AnyWaiting(); }, [] {});
        const bool ran = script.Run();
        probe.Watch(list, press.type, false);
        ASSERT_TRUE(ran);
        FlushEvents();
        EXPECT_FALSE(probe.waiting) << "the list got the press before the value was reported";
        if (press.selects) {
            EXPECT_EQ(Shown<BasePropertiedListCtrl>(where.list)->GetSelectedObject(), second);
        }
        EXPECT_EQ(ShownForRow(where, first), typed);
        EXPECT_EQ(ShownForRow(where, second), secondShown);
    }
}
