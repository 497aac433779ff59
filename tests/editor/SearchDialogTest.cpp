#include "core/Database.h"
#include "core/FourCC.h"
#include "editor/ColumnListCatalogue.h"
#include "editor/DBRecordListCtrl.h"
#include "editor/ListTestSupport.h"
#include "editor/SearchDialog.h"
#include "editor/SearchPanel.h"
#include "filters/SearchRecord.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"
#include "world/ClubTable.h"
#include "world/LocalRegionTable.h"

#include <gtest/gtest.h>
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
        Database::Destroy();
        ASSERT_TRUE(LoadEverything(*Database::Get(), s_folder->Path()));
        m_parent = new ListFrame;
    }
    void TearDown() override
    {
        DestroyTopLevelWindows();
        Database::Destroy();
        EditorDataFixture::TearDown();
    }

    static SearchData SearchOf(BaseDatabaseTable* table)
    {
        SearchData search;
        search.SetTable(table);
        search.SetSearchFilter(table->GetDefaultFilter());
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
    ASSERT_GT(list->GetItemCount(), 3);
    DatabaseRecord* picked = list->GetSearchData()->GetResults().GetAt(3);
    list->SelectRecord(picked);
    ListFrame::SendListEvent(list, wxEVT_LIST_ITEM_ACTIVATED, 3);
    EXPECT_EQ(dialog->GetSearchData().GetSelectedRecord(), picked);
    EXPECT_TRUE(m_parent->m_events.empty()) << "the dialog keeps its list's events to itself";
    TakeScreenshotIfAsked(wxS("search-dialog"));
    dialog->Destroy();
}

} // namespace
