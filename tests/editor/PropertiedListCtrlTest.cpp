/*
 * Runs a property list control inside a test frame and checks both what its cells show and which
 * events it sends. The fixture builds the frame, a subclass of the list that counts calls, and
 * three elements; a test then gives the list columns and objects and acts on it through its
 * methods, made-up list events or a simulated mouse. Results are read back from the rows and from
 * the events the frame has recorded. The fixture owns the elements and the list works with plain
 * pointers to them, so the elements have to outlive the window. Two tests at the end do without
 * the fixture, one of them on the plain control.
 */
#include "core/FourCC.h"
#include "core/PropertiedArray.h"
#include "core/ShortDate.h"
#include "editor/ListTestSupport.h"
#include "editor/base/EditorEvents.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

namespace {

// The columns are made with new and not deleted here. A column list copies its columns deeply, so
// the list can be returned by value and passed on to SetColumns.
PropertyColumnList NameAndNation()
{
    PropertyColumnList columns;
    columns.Add(new PropertyColumn(vex::FourCC("name"), 150, wxS("Name")));
    columns.Add(new PropertyColumn(vex::FourCC("nati"), 100, wxS("Nation")));
    return columns;
}

// A property list that counts what the base asks of its sort hooks.
class CountingList : public PropertiedListCtrl
{
public:
    // At 400 pixels the list is wider than the 150 and 100 of NameAndNation together, so both
    // columns are in view.
    CountingList(wxWindow* parent)
        : PropertiedListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 200), 0, wxS("list"), false)
    {
    }

    // The sort hooks keep the state in plain fields and order nothing. A test can thus see what a
    // header click asked for while the rows stay in the order of the array.
    uint32_t GetSortProperty() const override { return m_property; }
    void SetSortProperty(uint32_t property) override { m_property = property; }
    bool IsSortDescending() const override { return m_descending; }
    void SetSortDescending(bool descending) override { m_descending = descending; }
    void Sort() override { ++m_sorts; }
    void OnDeleteKey(wxListEvent& event) override
    {
        // Counted before the base handler runs, so a key press shows up here even when the base
        // finds no current row and sends nothing.
        ++m_deleteKeys;
        PropertiedListCtrl::OnDeleteKey(event);
    }

    // Starts at the null code, which lets a test tell "no click ever set a property" from any real
    // column.
    uint32_t m_property = vex::kNullCode;
    bool m_descending = false;
    int m_sorts = 0;
    int m_deleteKeys = 0;
};

// Owns the elements, while the frame and the list are plain pointers because wxWidgets deletes
// windows itself. TearDown gets rid of the frame before the members are destroyed, so the list
// does not outlive the objects it shows.
class PropertiedListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new ListFrame;
        m_list = new CountingList(m_frame);
        for (const wchar_t* name : { L"Aston", L"Brora", L"Cowes" })
            m_elements.push_back(std::make_unique<ListElement>(name));
        // The three elements cover three kinds of cell: Aston has a text, Brora a number that must
        // be turned into text, and Cowes no nation at all.
        m_elements[0]->Set("nati", PropertyValue::FromString(wxS("Wales")));
        m_elements[1]->Set("nati", PropertyValue::FromInt(7));
        for (auto& element : m_elements)
            m_objects.Add(element.get());
        FlushEvents();
    }
    void TearDown() override
    {
        // Destroy on a top-level window only queues the deletion, and the child list goes with its
        // frame. The flush gives the event loop its turn before the elements are freed.
        m_frame->Destroy();
        FlushEvents();
    }

    ListFrame* m_frame = nullptr;
    CountingList* m_list = nullptr;
    std::vector<std::unique_ptr<ListElement>> m_elements;
    PropertiedArray m_objects;
};

TEST_F(PropertiedListCtrlTest, WithoutColumnsOneHeaderlessNameColumnFillsTheWidth)
{
    m_list->SetObjects(m_objects);
    ASSERT_EQ(m_list->GetColumnCount(), 1);
    EXPECT_TRUE(m_list->HasFlag(wxLC_NO_HEADER));
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(m_list->GetColumn(0, header));
    EXPECT_EQ(header.GetText(), wxS("Name"));
    EXPECT_EQ(ListFrame::RowTexts(m_list, 1), std::vector<wxString> { wxS("Brora") });

    // One size wider and one narrower than before, since a column that only grows would pass the
    // first check alone. The width is compared with the client area because borders take part of
    // the set size.
    m_list->SetSize(520, 240);
    FlushEvents();
    EXPECT_EQ(m_list->GetColumnWidth(0), m_list->GetClientSize().x);
    m_list->SetSize(300, 240);
    FlushEvents();
    EXPECT_EQ(m_list->GetColumnWidth(0), m_list->GetClientSize().x);

    // The column is there at index 0, yet it was not set by SetColumns, so a click on it must
    // neither sort nor set a property.
    ListFrame::SendListEvent(m_list, wxEVT_LIST_COL_CLICK, -1, 0);
    EXPECT_EQ(m_list->m_sorts, 0);
    EXPECT_EQ(m_list->m_property, vex::kNullCode);
}

TEST_F(PropertiedListCtrlTest, CellsShowEachRowsPropertyInTheContextObject)
{
    ListElement context(wxS("context"));
    m_list->SetColumns(NameAndNation());
    EXPECT_FALSE(m_list->HasFlag(wxLC_NO_HEADER));
    ASSERT_EQ(m_list->GetColumnCount(), 2);
    EXPECT_EQ(m_list->GetColumnWidth(1), 100);
    m_list->SetContextObject(&context);
    // Works on a copy, so the null entry does not get into the fixture's own array.
    PropertiedArray withNull = m_objects;
    // A null object still takes a row: three elements and the null make four, and the last row has
    // two empty cells.
    withNull.Add(nullptr);
    m_list->SetObjects(withNull);
    ASSERT_EQ(m_list->GetItemCount(), 4);

    const std::vector<std::vector<wxString>> rows = { { wxS("Aston"), wxS("Wales") },
        { wxS("Brora"), wxS("7") }, { wxS("Cowes"), wxS("") }, { wxS(""), wxS("") } };
    for (long row = 0; row < 4; ++row)
        EXPECT_EQ(ListFrame::RowTexts(m_list, row), rows[static_cast<size_t>(row)]) << row;
    // The element has noted the context it was read under. The global context must be null again
    // afterwards, or later reads elsewhere would run under this test's object.
    EXPECT_EQ(m_elements[2]->m_seenContext, &context);
    EXPECT_EQ(GetPropertyContext(), nullptr);
    EXPECT_EQ(m_list->GetColumnProperty(1), vex::FourCC("nati"));
    // Index 2 is one past the last column and answers with the name property instead of failing.
    EXPECT_EQ(m_list->GetColumnProperty(2), vex::FourCC("name"));
    TakeScreenshotIfAsked(wxS("propertied-list"));
}

// A date cell is the date in the locale's order and with its whole year,
// however the locale writes a short year ("%m/%d/%y" in the C locale): the
// null date's 1900 read "01/01/0" once, 2007 "07".
TEST_F(PropertiedListCtrlTest, ADateColumnShowsTheLocalesOrderWithTheWholeYear)
{
    m_elements[0]->Set("date", PropertyValue::FromDate(ShortDate::GetNullDate().GetDateTime()));
    // The day counts from zero: January to June of 2007 have 31+28+31+30+31+30 = 181 days, so day
    // 181 is 1 July.
    m_elements[1]->Set("date", PropertyValue::FromDate(ShortDate(181, 2007).GetDateTime()));
    // 2007 has 365 days, so day 400 is no date of that year and its cell stays empty.
    m_elements[2]->Set("date", PropertyValue::FromDate(ShortDate(400, 2007).GetDateTime()));
    PropertyColumnList columns;
    columns.Add(new PropertyColumn(vex::FourCC("name"), 150, wxS("Name")));
    columns.Add(new PropertyColumn(vex::FourCC("date"), 120, wxS("Date")));
    m_list->SetColumns(columns);
    m_list->SetObjects(m_objects);
    const std::vector<std::pair<std::string, std::vector<wxString>>> cases = {
        {"C", {wxS("01/01/1900"), wxS("07/01/2007"), wxS("")}},
        {"en_GB.UTF-8", {wxS("01/01/1900"), wxS("01/07/2007"), wxS("")}},
    };
    // The list is not refilled between the locales. The second case can pass only if the text is
    // made when it is asked for and not kept from the first.
    for (const auto& [name, dates] : cases) {
        SCOPED_TRACE(name);
        ScopedLocale locale(name);
        // The skip leaves the whole test, not just this round; the locales before it have been
        // checked by then.
        if (!locale.IsActive())
            GTEST_SKIP() << name << " could not be built";
        for (long row = 0; row < 3; ++row)
            EXPECT_EQ(m_list->GetItemText(row, 1), dates[static_cast<size_t>(row)]) << row;
        m_list->Refresh();
        TakeScreenshotIfAsked(wxS("date-column-") + wxString::FromUTF8(name.c_str()));
    }
}

// The list itself would cut a text too wide for its column one character
// at a time; the control cuts it at once, the same way, and only then.
TEST_F(PropertiedListCtrlTest, ATextWiderThanItsColumnIsCutToFitWithDots)
{
    m_list->SetColumns(NameAndNation());
    m_list->SetObjects(m_objects);
    // Measures with the list's own font, as the widths would otherwise not compare with what the
    // control has to fit.
    wxClientDC dc(m_list);
    dc.SetFont(m_list->GetFont());
    // Room the list keeps for a cell's text beside its margins.
    const int room = m_list->GetColumnWidth(1) - 8;
    // As many narrow letters as fit, a few pixels to spare: more letters
    // than average ones would fit.
    wxString narrow;
    // With the column at 100 the room is 92, and letters are added while the text stays within 88.
    // A control that guessed the length from an average letter width would cut this text although
    // it fits.
    while (dc.GetTextExtent(narrow + wxS('i')).x <= room - 4)
        narrow += wxS('i');
    struct FitCase
    {
        const char* what;
        wxString nation;
        bool whole;
    };
    const FitCase cases[] = {
        {"short", wxS("Wales"), true},
        {"narrow letters, many of them", narrow, true},
        {"too wide", wxS("Wales, ") + wxString(wxS('W'), 40), false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set after SetObjects on purpose: the cell has to read the property again for each case.
        m_elements[0]->Set("nati", PropertyValue::FromString(c.nation));
        const wxString shown = m_list->GetItemText(0, 1);
        EXPECT_LE(dc.GetTextExtent(shown).x, room);
        if (c.whole) {
            EXPECT_EQ(shown, c.nation);
            continue;
        }
        EXPECT_TRUE(shown.EndsWith(wxS("..."))) << shown;
        // Without its three dots the cut text must be the exact beginning of the full one.
        EXPECT_TRUE(c.nation.StartsWith(shown.Left(shown.length() - 3))) << shown;
        // More than five characters means at least three letters before the dots, so a cell cut
        // down to nearly nothing fails.
        EXPECT_GT(shown.length(), 5u) << shown;
    }
    TakeScreenshotIfAsked(wxS("propertied-list-cut"));
}

TEST_F(PropertiedListCtrlTest, AHeaderClickSortsByItsColumnAndASecondReverses)
{
    m_list->SetColumns(NameAndNation());
    m_list->SetObjects(m_objects);
    struct Click
    {
        int column;
        uint32_t property;
        bool descending;
        int sorts;
    };
    // Traced in order: the first click on column 1 sorts ascending, the second turns it to
    // descending, column 0 starts ascending again, and so does column 1 on its return, as the
    // earlier direction is not remembered. Index 2 is past the end and -1 is no column, so both
    // leave the property, the direction and the count of 4 as they were.
    const Click clicks[] = { { 1, vex::FourCC("nati"), false, 1 }, { 1, vex::FourCC("nati"), true, 2 },
        { 0, vex::FourCC("name"), false, 3 }, { 1, vex::FourCC("nati"), false, 4 },
        { 2, vex::FourCC("nati"), false, 4 }, { -1, vex::FourCC("nati"), false, 4 } };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.column);
        // Selected anew before each click, because a click that sorts drops the selection and one
        // that is ignored must keep it.
        m_list->SelectObject(m_elements[1].get());
        ListFrame::SendListEvent(m_list, wxEVT_LIST_COL_CLICK, -1, click.column);
        EXPECT_EQ(m_list->m_property, click.property);
        EXPECT_EQ(m_list->m_descending, click.descending);
        EXPECT_EQ(m_list->m_sorts, click.sorts);
        if (click.column >= 0 && click.column < 2) {
            EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
        } else {
            EXPECT_EQ(m_list->GetSelectedObject(), m_elements[1].get());
        }
    }
}

TEST_F(PropertiedListCtrlTest, SelectingFromCodeIsReportedAsTheUsersChoice)
{
    m_list->SetObjects(m_objects);
    ListElement stranger(wxS("stranger"));
    // An object that is not in the list and a null both give -1, select nothing and send no event.
    EXPECT_EQ(m_list->SelectObject(&stranger), -1);
    EXPECT_EQ(m_list->SelectObject(nullptr), -1);
    EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
    EXPECT_TRUE(m_frame->m_events.empty());

    EXPECT_EQ(m_list->SelectObject(m_elements[2].get()), 2);
    EXPECT_EQ(m_list->GetSelectedObject(), m_elements[2].get());
    EXPECT_EQ(m_list->GetItemState(2, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    ASSERT_EQ(m_frame->m_events.size(), 1u);
    EXPECT_EQ(m_frame->m_events[0].type, PropertiedListSelected);
    EXPECT_EQ(m_frame->m_events[0].object, m_elements[2].get());
    EXPECT_EQ(m_frame->m_events[0].source, m_list);

    // A failed selection leaves the former one in place instead of clearing it.
    EXPECT_EQ(m_list->SelectObject(&stranger), -1);
    EXPECT_EQ(m_list->GetSelectedObject(), m_elements[2].get());
}

// A list that takes the focus from the keyboard makes its first row
// current without choosing it: a click on that row, or choosing it from
// code, is still reported, once.
TEST_F(PropertiedListCtrlTest, TheFirstRowIsReportedAfterTheFocusMadeItCurrent)
{
    // The frame has to be on the screen for the focus and the simulated mouse to reach the list.
    m_frame->Show();
    m_list->SetObjects(m_objects);
    FlushEvents();
    for (const bool click : { false, true }) {
        SCOPED_TRACE(click ? "clicked" : "chosen from code");
        // Filling the list again drops the row chosen in the round before, so both rounds start
        // without a selection.
        m_list->SetObjects(m_objects);
        m_list->SetFocus();
        FlushEvents();
        // Cleared after the focus has settled, so the single event expected below can only come
        // from the choice itself.
        m_frame->m_events.clear();
        if (click) {
            wxRect row;
            ASSERT_TRUE(m_list->GetItemRect(0, row));
            wxUIActionSimulator mouse;
            // The row's rectangle is in client coordinates and the simulator wants screen ones.
            // The point lies 20 pixels in from the left, halfway down the row.
            mouse.MouseMove(m_list->ClientToScreen(row.GetPosition() + wxPoint(20, row.height / 2)));
            FlushEvents();
            mouse.MouseClick();
            FlushEvents();
        } else {
            EXPECT_EQ(m_list->SelectObject(m_elements[0].get()), 0);
        }
        EXPECT_EQ(m_list->GetSelectedObject(), m_elements[0].get());
        ASSERT_EQ(m_frame->m_events.size(), 1u);
        EXPECT_EQ(m_frame->m_events[0].type, PropertiedListSelected);
        EXPECT_EQ(m_frame->m_events[0].object, m_elements[0].get());
    }
}

TEST_F(PropertiedListCtrlTest, ActivationAndBothDeleteKeysSendTheCurrentObject)
{
    m_list->SetObjects(m_objects);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_DELETE);
    EXPECT_EQ(m_list->m_deleteKeys, 1) << "the hook runs without a current row";
    EXPECT_TRUE(m_frame->m_events.empty()) << "but nothing is sent";

    // Activating row 1 also makes it current, which is why the delete keys after it, sent without
    // a row, carry the same object.
    ListFrame::SendListEvent(m_list, wxEVT_LIST_ITEM_ACTIVATED, 1);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_NUMPAD_DELETE);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_BACK);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_DELETE);
    // One press before the activation and two after it; Backspace does not reach the hook.
    EXPECT_EQ(m_list->m_deleteKeys, 3);
    const wxEventType expected[] = { PropertiedListActivated, PropertiedListDelete, PropertiedListDelete };
    ASSERT_EQ(m_frame->m_events.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_frame->m_events[i].type, expected[i]) << i;
        EXPECT_EQ(m_frame->m_events[i].object, m_elements[1].get()) << i;
        EXPECT_EQ(m_frame->m_events[i].id, m_list->GetId()) << i;
    }
}

TEST_F(PropertiedListCtrlTest, ContentsChangesKeepDuplicatesAndDropTheCurrentRow)
{
    m_list->SetObjects(m_objects);
    m_list->SelectObject(m_elements[0].get());
    // The object is already in row 0 and is added again as row 3. The addition also clears the
    // selection made just before.
    m_list->AddObject(m_elements[0].get());
    EXPECT_EQ(m_list->GetItemCount(), 4);
    EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
    EXPECT_EQ(m_list->GetItemText(3), wxS("Aston"));

    // Takes out only the first of the two entries: Brora and Cowes move up and the second Aston is
    // left last.
    m_list->RemoveObject(m_elements[0].get());
    ASSERT_EQ(m_list->GetItemCount(), 3);
    EXPECT_EQ(m_list->GetItemText(0), wxS("Brora"));
    EXPECT_EQ(m_list->GetItemText(2), wxS("Aston"));

    m_list->SelectObject(m_elements[1].get());
    // The list is given its own contents, which must survive even if the argument refers to the
    // array being replaced. The count of 6 below, three kept and three appended, shows that they
    // do.
    m_list->SetObjects(m_list->GetObjects());
    EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
    m_list->AppendObjects(m_objects);
    EXPECT_EQ(m_list->GetItemCount(), 6);

    m_list->SetObjects(PropertiedArray());
    EXPECT_EQ(m_list->GetItemCount(), 0);
    m_frame->m_events.clear();
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_DELETE);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_ITEM_ACTIVATED, -1);
    EXPECT_TRUE(m_frame->m_events.empty());
}

// The list's own sort hooks do nothing: a header click keeps the order.
TEST(PropertiedListCtrlOrderTest, AHeaderClickNeverReordersTheRows)
{
    auto* frame = new ListFrame;
    // The plain control and not the counting subclass, so that the base's own sort hooks are the
    // ones called.
    auto* list
        = new PropertiedListCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 200), 0, wxS("list"), false);
    list->SetColumns(NameAndNation());
    // Deliberately out of order, so that sorting in either direction would change the first row.
    // The elements live until after the frame is destroyed at the end of the test.
    ListElement b(wxS("b")), a(wxS("a")), c(wxS("c"));
    PropertiedArray objects;
    for (ListElement* element : { &b, &a, &c })
        objects.Add(element);
    list->SetObjects(objects);
    ListFrame::SendListEvent(list, wxEVT_LIST_COL_CLICK, -1, 0);
    ListFrame::SendListEvent(list, wxEVT_LIST_COL_CLICK, -1, 0);
    EXPECT_EQ(list->GetItemText(0), wxS("b"));
    EXPECT_EQ(list->GetItemText(1), wxS("a"));
    // Even the clicked property is not kept, since the base's setter ignores it.
    EXPECT_EQ(list->GetSortProperty(), vex::kNullCode);
    frame->Destroy();
    FlushEvents();
}

TEST(PropertiedListCtrlOrderTest, TheObjectOfAnEventIsReadOnlyFromItsOwnClientData)
{
    ListElement element(wxS("e"));
    wxCommandEvent event(PropertiedListSelected);
    EXPECT_EQ(GetPropertiedFromEvent(event), nullptr);
    // Lives on the stack: the event only carries the pointer and does not delete it.
    PropertiedClientData data(&element);
    event.SetClientObject(&data);
    EXPECT_EQ(GetPropertiedFromEvent(event), &element);
    // Client data of another class must be told apart by its type; taking it for the expected one
    // would read a string as an object pointer.
    wxStringClientData other(wxS("x"));
    event.SetClientObject(&other);
    EXPECT_EQ(GetPropertiedFromEvent(event), nullptr);
}

} // namespace
