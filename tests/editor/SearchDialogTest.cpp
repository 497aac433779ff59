/*
 * Checks a dialog that searches one table of the database and hands back the record the user
 * picks. Each test loads a built database and wraps a table and its default filter in a
 * SearchData. The dialog holds that search back until its first layout, then sizes itself to the
 * columns and lets the search panel run it. The tests type, select and close through simulated
 * events. The last one goes through ShowRecordSearchDialog and looks at what the caller's own
 * search holds afterwards.
 */
#include "core/FourCC.h"
#include "database/Database.h"
#include "editor/ListTestSupport.h"
#include "editor/search/ColumnListCatalogue.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "editor/search/SearchDialog.h"
#include "editor/search/SearchPanel.h"
#include "filters/DefaultFilter.h"
#include "filters/SearchRecord.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"
#include "world/ClubTable.h"
#include "world/LocalRegionTable.h"

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace {

// A record search dialog over a built database, as a record picker opens it.
class SearchDialogTest : public BuiltFolderSuite<120, 2503, EditorDataFixture>
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(LoadResources());
        ColumnListCatalogue::Get().Reset();
        // Destroyed before the load so that the tables are filled from the suite's folder alone.
        Database::Destroy();
        ASSERT_TRUE(LoadEverything(*Database::Get(), s_folder->Path()));
        m_parent = new ListFrame;
    }
    void TearDown() override
    {
        // Windows go before the database: their searches point to its tables and records.
        DestroyTopLevelWindows();
        Database::Destroy();
        EditorDataFixture::TearDown();
    }

    // The table must not be null, as its default filter is looked up through a reference.
    static SearchData SearchOf(BaseDatabaseTable* table)
    {
        SearchData search;
        search.SetTable(table);
        search.SetSearchFilter(vex::DefaultFilterOf(*table));
        return search;
    }

    ListFrame* m_parent = nullptr;
};

TEST_F(SearchDialogTest, TheDialogIsAsWideAsTheColumnsOfTheKindSearched)
{
    struct WidthCase
    {
        const char* kind;
        BaseDatabaseTable* table;
        int width;
    };
    Database* database = Database::Get();
    // People come to 715 and clubs to 700; the third case ends at 725, the width each dialog
    // starts with.
    const WidthCase cases[] = {
        {"people", database->GetPersonTable(), 665 + 50},
        {"clubs", database->GetClubTable(), 650 + 50},
        {"local regions, which have no columns", database->GetLocalRegionTable(), 725},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* dialog = new SearchDialog(m_parent);
        EXPECT_EQ(dialog->GetSize(), wxSize(725, 400));
        dialog->SetSearchData(SearchOf(c.table));
        EXPECT_EQ(dialog->GetSearchData().GetTable(), nullptr) << "kept until the first layout";
        dialog->Layout();
        EXPECT_EQ(dialog->GetSearchData().GetTable(), c.table);
        EXPECT_EQ(dialog->GetSize(), wxSize(c.width, 400));
        dialog->Destroy();
    }

    // Given a new search once laid out, the dialog fits it at once.
    auto* dialog = new SearchDialog(m_parent);
    // A layout without a search leaves the starting width. The club search set next brings it to
    // 650 + 50 = 700 with no further Layout call.
    dialog->Layout();
    EXPECT_EQ(dialog->GetSize().x, 725);
    dialog->SetSearchData(SearchOf(database->GetClubTable()));
    EXPECT_EQ(dialog->GetSize().x, 700);
    dialog->Destroy();
}

TEST_F(SearchDialogTest, ARecordIsPickedBySearchingAndChoosingItsRow)
{
    auto* dialog = new SearchDialog(m_parent);
    SearchData search = SearchOf(Database::Get()->GetPersonTable());
    // The text travels inside the search and turns up in the search box once the dialog is laid
    // out.
    search.SetSearchText(wxS("a"));
    dialog->SetSearchData(search);
    dialog->Show();
    dialog->Layout();
    FlushEvents();
    SearchPanel* panel = dialog->GetSearchPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSearchBox()->GetValue(), wxS("a"));
    SendCommand(panel->GetSearchBox(), wxEVT_TEXT_ENTER, 0, wxS("a"));
    DBRecordListCtrl* list = panel->GetResultList();
    // Row 3 is picked below, so at least four results are needed.
    ASSERT_GT(list->GetItemCount(), 3);
    DatabaseRecord* picked = list->GetSearchData()->GetResults().GetAt(3);
    // The activation sent next is simulated, so the row is selected first, as the first click of a
    // double click would do.
    list->SelectRecord(picked);
    ListFrame::SendListEvent(list, wxEVT_LIST_ITEM_ACTIVATED, 3);
    EXPECT_EQ(dialog->GetSearchData().GetSelectedRecord(), picked);
    EXPECT_TRUE(m_parent->m_events.empty()) << "the dialog keeps its list's events to itself";
    TakeScreenshotIfAsked(wxS("search-dialog"));
    dialog->Destroy();
}

// The user in the dialog: searches for "a", selects a row (or none) and
// closes the dialog with a button.
class PlayedSearchDialog : public wxExpectModalBase<SearchDialog, PlayedSearchDialog>
{
public:
    // A row of -1 stands for choosing nothing; the button is the code the dialog is closed with.
    PlayedSearchDialog(int row, int button) : m_row(row), m_button(button) {}

    // Mutable because OnInvoked is const. It stays null when no row is chosen, which is also what
    // the caller's search should then hold.
    mutable DatabaseRecord* picked = nullptr;

protected:
    int OnInvoked(SearchDialog* dialog) const override
    {
        // The search handed to the dialog reaches its panel with the layout, so this comes before
        // Enter.
        dialog->Layout();
        SearchPanel* panel = dialog->GetSearchPanel();
        SendCommand(panel->GetSearchBox(), wxEVT_TEXT_ENTER, 0, wxS("a"));
        DBRecordListCtrl* list = panel->GetResultList();
        if (m_row >= 0 && m_row < list->GetItemCount()) {
            picked = list->GetSearchData()->GetResults().GetAt(static_cast<size_t>(m_row));
            list->SelectRecord(picked);
        }
        return m_button;
    }

private:
    int m_row;
    int m_button;
};

TEST_F(SearchDialogTest, APickerGetsTheSearchBackOnlyWhenTheUserConfirms)
{
    struct PickCase
    {
        const char* what;
        int row;
        int button;
        bool confirmed;
    };
    const PickCase cases[] = {
        {"a row and OK", 2, wxID_OK, true},
        {"a row and Cancel", 2, wxID_CANCEL, false},
        {"no row and OK", -1, wxID_OK, true},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        SearchData search = SearchOf(Database::Get()->GetClubTable());
        search.SetSortKey(vex::FourCC("nati"));
        PlayedSearchDialog user(c.row, c.button);
        // Starts as the opposite of what is expected, so a call that never assigned it would fail
        // the check.
        bool confirmed = !c.confirmed;
        wxTEST_DIALOG(confirmed = ShowRecordSearchDialog(m_parent, search), user);
        EXPECT_EQ(confirmed, c.confirmed);
        // With no row and OK, picked is null: the search comes back with its text and results but
        // no selected record.
        EXPECT_EQ(search.GetSelectedRecord(), c.confirmed ? user.picked : nullptr);
        EXPECT_EQ(search.GetSearchText(), c.confirmed ? wxS("a") : wxString());
        EXPECT_EQ(search.GetResults().GetCount() > 0, c.confirmed);
        EXPECT_EQ(search.GetSortKey(), vex::FourCC("nati")) << "the search's order is kept";
    }
}

} // namespace
