/*
 * Checks the search section of the main window: typing, sorting, filtering, picking and deleting
 * records, and keeping one search per section. Simulated Enter, header and row events drive the
 * panel, and the rows are read back through the search that the list shows. Expected results come
 * from a separate copy of the section's search run directly. Several tests leave the section and
 * return, since text, order and selection have to survive that.
 */
#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "database/Database.h"
#include "editor/ListTestSupport.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchFilterEditor.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "filters/SectionSearchData.h"
#include "gui/EditorDataFixture.h"
#include "gui/ExpectMessageBox.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "gui/SearchSectionSuite.h"
#include "gui/StandInPanel.h"
#include "gui/ToolkitWarnings.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <set>

namespace {

// The two search sections the tests move between; each has its own search in SearchRecord.
constexpr uint32_t kPeople = vex::FourCC("srcp");
constexpr uint32_t kClubs = vex::FourCC("srcc");

// The main window over a built database, loaded afresh for each test, in
// its search section; people open in a stand-in panel.
class SearchSectionTest : public SearchSectionSuite<400, 2501>
{
protected:
    // Types the text into the search box and presses Enter.
    void TypeAndEnter(const wxString& text)
    {
        // ChangeValue sends no text event, so it is the Enter command below that starts the
        // search.
        wxTextCtrl* box = Search()->GetSearchBox();
        box->ChangeValue(text);
        SendCommand(box, wxEVT_TEXT_ENTER, 0, text);
        FlushEvents();
    }

    // Reads the records in the order shown, taking row n of the list as result n of its search.
    // The pointers are those of the database's own records.
    std::vector<DatabaseRecord*> Rows() const
    {
        std::vector<DatabaseRecord*> rows;
        const DBRecordArray& results = List()->GetSearchData()->GetResults();
        for (long row = 0; row < List()->GetItemCount(); ++row)
            rows.push_back(results.GetAt(static_cast<size_t>(row)));
        return rows;
    }

    // A text that some people's names hold and others' do not.
    wxString SomeNamesText() const
    {
        // Three lower-case letters from the start of one person's name: "Marlow" would give "mar".
        wxString name;
        Database::Get()->GetPersonTable()->GetAt(7)->GetName(name);
        return name.Left(3).Lower();
    }
};

TEST_F(SearchSectionTest, TypingANameAndEnterListsTheMatchesInThePeopleColumns)
{
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetSection(), kPeople);
    wxNotebook* notebook = dynamic_cast<wxNotebook*>(m_frame->FindWindow(XRCID("SearchRecordNotebook")));
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->GetPageText(0), wxS("Search - People"));
    EXPECT_EQ(List()->GetItemCount(), 0) << "nothing is searched before Enter";

    const wxString text = SomeNamesText();
    TypeAndEnter(text);
    // The same search run apart from the list. Comparing index by index checks the order as well
    // as the matches.
    SearchData expected(SearchRecord::Get().GetSearch(kPeople));
    expected.SetSearchText(text);
    expected.Search(nullptr);
    ASSERT_GT(expected.GetResults().GetCount(), 0u);
    // Together with the check above, this proves that the text filters: it finds somebody, but not
    // everybody.
    ASSERT_LT(expected.GetResults().GetCount(), Database::Get()->GetPersonTable()->GetCount());
    std::vector<DatabaseRecord*> found = Rows();
    ASSERT_EQ(found.size(), expected.GetResults().GetCount());
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i], expected.GetResults().GetAt(i)) << i;

    // Other tests click headers by their index here: 2 is Club and 3 is Age.
    const std::vector<wxString> headers = {wxS("Name"), wxS("Nation"), wxS("Club"), wxS("Age"), wxS("Position"),
        wxS("CA"), wxS("PA")};
    ASSERT_EQ(List()->GetColumnCount(), static_cast<int>(headers.size()));
    for (size_t i = 0; i < headers.size(); ++i) {
        wxListItem column;
        // The mask tells GetColumn what to fill in; without it the text would stay empty.
        column.SetMask(wxLIST_MASK_TEXT);
        List()->GetColumn(static_cast<int>(i), column);
        EXPECT_EQ(column.GetText(), headers[i]);
    }
    wxString name;
    found[0]->GetName(name);
    EXPECT_EQ(List()->GetItemText(0, 0), name);
    TakeScreenshotIfAsked(wxS("search-people"));
}

TEST_F(SearchSectionTest, AHeaderClickSortsTheResultsAndASecondReverses)
{
    // An empty text matches everybody, so the sort below works on the whole table.
    TypeAndEnter(wxString());
    ASSERT_EQ(List()->GetItemCount(), static_cast<long>(Database::Get()->GetPersonTable()->GetCount()));
    // A reference to the list's own search, so each pass sees the key and direction that the click
    // has just set.
    const SearchData& search = *List()->GetSearchData();
    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending);
        ListFrame::SendListEvent(List(), wxEVT_LIST_COL_CLICK, -1, 2);
        FlushEvents();
        EXPECT_EQ(search.GetSortKey(), vex::FourCC("club"));
        EXPECT_EQ(search.IsDescending(), descending);
        const std::vector<DatabaseRecord*> rows = Rows();
        // CompareRecords takes the direction into account, so "not after" is the right check for
        // the ascending and the descending pass alike.
        for (size_t i = 1; i < rows.size(); ++i)
            ASSERT_LE(search.CompareRecords(rows[i - 1], rows[i]), 0) << i;
        PropertyValue first, last;
        rows.front()->GetProperty(vex::FourCC("club"), first);
        rows.back()->GetProperty(vex::FourCC("club"), last);
        // If all the rows had the same club, any order would pass the loop above.
        EXPECT_NE(first.AsString(), last.AsString());
    }
    TakeScreenshotIfAsked(wxS("search-people-by-club"));
}

TEST_F(SearchSectionTest, LeavingASectionAndComingBackRestoresItsSearch)
{
    const wxString text = SomeNamesText();
    TypeAndEnter(text);
    const std::vector<DatabaseRecord*> people = Rows();
    ASSERT_GT(people.size(), 2u);
    List()->SelectRecord(people[2]);
    // Sorting by Age after the selection gives the section three things to bring back: text, order
    // and selected record.
    ListFrame::SendListEvent(List(), wxEVT_LIST_COL_CLICK, -1, 3);

    ShowSection(kClubs);
    EXPECT_EQ(Panel()->GetSection(), kClubs);
    // The club section has a search of its own, so nothing of the people's text or results shows
    // here.
    EXPECT_EQ(Search()->GetSearchBox()->GetValue(), wxString());
    EXPECT_EQ(List()->GetItemCount(), 0);
    TypeAndEnter(wxS("a"));
    const long clubs = List()->GetItemCount();

    ShowSection(kPeople);
    EXPECT_EQ(Search()->GetSearchBox()->GetValue(), text);
    std::vector<DatabaseRecord*> back = Rows();
    // Compared as sets, because the click on Age reordered the rows after the first list was
    // taken.
    EXPECT_EQ(std::set<DatabaseRecord*>(back.begin(), back.end()),
        std::set<DatabaseRecord*>(people.begin(), people.end()));
    EXPECT_EQ(List()->GetSearchData()->GetSortKey(), vex::FourCC("age "));
    EXPECT_EQ(List()->GetSortIndicator(), 3) << "the header shows the order of the search shown";
    EXPECT_TRUE(List()->IsAscendingSortIndicator());
    EXPECT_EQ(List()->GetSelectedRecord(), people[2]);
    // Moves the selection without a new search, to see that leaving the section keeps the latest
    // choice and not the one restored before.
    List()->SelectRecord(back[1]);

    ShowSection(kClubs);
    EXPECT_EQ(List()->GetItemCount(), clubs);
    // No header was clicked among the clubs, so the indicator is back at the first column instead
    // of staying on Age.
    EXPECT_EQ(List()->GetSortIndicator(), 0);
    EXPECT_EQ(Search()->GetSearchBox()->GetValue(), wxS("a"));
    SendMenuCommand(*m_frame, "SearchMenuItem");
    EXPECT_EQ(Panel()->GetSection(), kClubs) << "the Search command shows the section left last";
    ShowSection(kPeople);
    EXPECT_EQ(List()->GetSelectedRecord(), back[1]);
    // The record reported as selected and the highlighted state of its row are separate things;
    // both have to come back.
    const long row = List()->FindObjectRow(back[1]);
    EXPECT_EQ(List()->GetItemState(row, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    TakeScreenshotIfAsked(wxS("search-people-restored"));
}

TEST_F(SearchSectionTest, ADoubleClickAsksTheMainWindowToShowTheRecord)
{
    StandInPanels<> people(3);
    TypeAndEnter(SomeNamesText());
    const std::vector<DatabaseRecord*> rows = Rows();
    ASSERT_GT(rows.size(), 1u);
    // A double click selects the row, then activates it.
    List()->SelectRecord(rows[1]);
    ListFrame::SendListEvent(List(), wxEVT_LIST_ITEM_ACTIVATED, 1);
    EXPECT_EQ(m_frame->GetCurrentRecord(), rows[1]);

    // Coming back finds the search as it was left.
    SendMenuCommand(*m_frame, "SearchMenuItem");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(List()->GetItemCount(), static_cast<long>(rows.size()));
    EXPECT_EQ(List()->GetSelectedRecord(), rows[1]);
}

// The window closes with results listed in the search section, scrolled
// down to the last one, which opened in another panel: the list lets go of
// its search without drawing into widgets already torn down.
TEST_F(SearchSectionTest, ClosingTheWindowWithResultsListedWarnsOfNothing)
{
    StandInPanels<> people(3);
    TypeAndEnter(wxString());
    ASSERT_GT(List()->GetItemCount(), 0);
    DatabaseRecord* last = Rows().back();
    List()->SelectRecord(last);
    FlushEvents();
    ListFrame::SendListEvent(List(), wxEVT_LIST_ITEM_ACTIVATED, List()->GetItemCount() - 1);
    ASSERT_EQ(m_frame->GetCurrentRecord(), last);
    // Watching starts just before the window closes, so warnings from the steps above do not
    // count.
    ToolkitWarnings warnings;
    ASSERT_TRUE(warnings.IsWatching());
    // Destroy on a top-level window only marks it for deletion; the widgets are torn down while
    // events are flushed, with the warnings still watched.
    m_frame->Destroy();
    FlushEvents();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(warnings.GetMessages().empty()) << warnings.GetMessages().front();
}

TEST_F(SearchSectionTest, TheSearchCommandSelectsTheWholeSearchText)
{
    TypeAndEnter(wxS("abc"));
    // Selects just the "b", so a selection from 0 to 3 can only come from the command.
    Search()->GetSearchBox()->SetSelection(1, 2);
    SendMenuCommand(*m_frame, "SearchMenuItem");
    long from = -1, to = -1;
    Search()->GetSearchBox()->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3);
}

TEST_F(SearchSectionTest, ADeletedRecordLeavesTheListShown)
{
    TypeAndEnter(wxString());
    const long before = List()->GetItemCount();
    DatabaseRecord* person = Rows()[4];
    List()->SelectRecord(person);
    // The name is read before the deletion because the expected question quotes it. Afterwards the
    // pointer serves only as a value to look for.
    wxString name;
    person->GetName(name);
    bool deleted = false;
    wxTEST_DIALOG(deleted = m_frame->DeleteRecord(person),
        ExpectMessageBox(wxS("Are you sure you want to delete ") + name + wxS("?"), wxS("Delete Item"),
            wxYES_NO | wxICON_QUESTION, wxID_YES));
    ASSERT_TRUE(deleted);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(List()->GetItemCount(), before - 1);
    EXPECT_EQ(List()->FindObjectRow(person), -1);
    // The deleted record was the selected one, so the selection has to be cleared along with its
    // row.
    EXPECT_EQ(List()->GetSelectedRecord(), nullptr);
}

// The filter dialogs as a test plays them: the user either cancels or
// confirms a filter that names another text.
class PlayedFilterEditor : public SearchFilterEditor
{
public:
    // Moves text in and out of a filter by way of a SearchData. On a cancel it returns before
    // touching the edited filter.
    bool EditFilter(wxWindow*, const Filter& filter, Filter& edited) override
    {
        SearchData seen;
        seen.SetSearchFilter(filter);
        shownText = seen.GetSearchText();
        if (confirmedText.empty())
            return false;
        seen.SetSearchText(confirmedText);
        edited = seen.GetSearchFilter();
        return true;
    }

    // What the dialog was given to show, and below it what the user confirms; an empty confirmed
    // text means Cancel.
    wxString shownText;
    wxString confirmedText;
};

TEST_F(SearchSectionTest, TheFilterButtonSearchesOnlyWithAConfirmedFilter)
{
    const wxString text = SomeNamesText();
    TypeAndEnter(text);
    const std::vector<DatabaseRecord*> before = Rows();
    ASSERT_GT(before.size(), 0u);

    // Without a filter editor the button keeps the typed text, nothing more.
    Search()->GetSearchBox()->ChangeValue(wxS("zz"));
    SendCommand(Panel()->FindWindow(XRCID("Filter")), wxEVT_BUTTON);
    EXPECT_EQ(Search()->GetSearchData()->GetSearchText(), wxS("zz"));
    EXPECT_EQ(Rows(), before);

    PlayedFilterEditor editor;
    SearchFilterEditor::Set(&editor);
    // Cancelled: the dialog saw the box's text, the results stay.
    Search()->GetSearchBox()->ChangeValue(wxS("Qq"));
    SendCommand(Panel()->FindWindow(XRCID("Filter")), wxEVT_BUTTON);
    EXPECT_EQ(editor.shownText, wxS("Qq"));
    EXPECT_EQ(Search()->GetSearchData()->GetSearchText(), wxS("Qq"));
    EXPECT_EQ(Rows(), before);

    // Confirmed: the filter's results are listed and its text is shown.
    editor.confirmedText = text.Left(1);
    SendCommand(Panel()->FindWindow(XRCID("Filter")), wxEVT_BUTTON);
    // The editor is a local object registered by its address, so it has to be taken out before the
    // test ends. The checks since Set are all EXPECT, as a failing ASSERT would return early and
    // leave the pointer behind.
    SearchFilterEditor::Set(nullptr);
    EXPECT_EQ(Search()->GetSearchBox()->GetValue(), text.Left(1));
    SearchData expected(SearchRecord::Get().GetSearch(kPeople));
    expected.SetSearchText(text.Left(1));
    expected.Search(nullptr);
    // One letter matches whatever the three matched and more: "m" finds all that "mar" does. The
    // longer list shows that the confirmed filter was used.
    EXPECT_GT(Rows().size(), before.size());
    ASSERT_EQ(Rows().size(), expected.GetResults().GetCount());
    for (size_t i = 0; i < Rows().size(); ++i)
        EXPECT_EQ(Rows()[i], expected.GetResults().GetAt(i)) << i;
}

} // namespace
