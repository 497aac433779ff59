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
