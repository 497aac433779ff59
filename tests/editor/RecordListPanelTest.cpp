// The record list panel over the nations of a built database: it lists
// each record once in name order, reports only what the user adds or
// removes, and keeps the user's search from one addition to the next.
#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "editor/ListTestSupport.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/search/ColumnTexts.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "editor/search/SearchDialog.h"
#include "gui/GuiTestHelpers.h"
#include "gui/LoadedControlFixture.h"
#include "world/ClubTable.h"
#include "world/NationTable.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/testing.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// The search dialog, shown as the user sees it, answered with record
// picked (OK) or cancelled when record is null.
class PickInSearchDialog : public wxExpectModalBase<SearchDialog, PickInSearchDialog>
{
public:
    PickInSearchDialog(BaseDatabaseTable* table, DatabaseRecord* record)
        : m_table(table)
        , m_record(record)
    {
    }

protected:
    // Called in place of the dialog's modal loop, and its return value becomes the answer of
    // ShowModal. No button handler runs here.
    int OnInvoked(SearchDialog* dialog) const override
    {
        dialog->Layout();
        EXPECT_EQ(dialog->GetSearchData().GetTable(), m_table) << "the dialog searches the panel's table";
        if (m_record == nullptr)
            return wxID_CANCEL;
        // Since nobody clicks a row, the record is written straight into the dialog's search data,
        // where a confirmed choice is looked for.
        dialog->GetSearchData().SetSelectedRecord(m_record);
        return wxID_OK;
    }

private:
    BaseDatabaseTable* m_table;
    DatabaseRecord* m_record;
};

// Puts the panel into a loaded control over the nation table. Pressing the Add button calls the
// function set by SetRecordSearchRunner, so a test can answer the search without opening a dialog.
// What the user picked travels back in the SearchData that function is given.
class RecordListPanelTest : public LoadedControlFixture<20, 11>
{
protected:
    void SetUp() override
    {
        // Has to come first: the parent panel and the database used below are ready only after it.
        LoadedControlFixture::SetUp();
        m_records = new RecordListPanel(m_panel, wxID_ANY);
        m_panel->GetSizer()->Add(m_records, 1, wxEXPAND | wxALL, 4);
        m_panel->Layout();
        m_nations = Database::Get()->GetNationTable();
        // The tests use the nations at indexes 0 to 4, so fewer than five records would reach past
        // the table.
        ASSERT_GE(m_nations->GetCount(), 5u);
        m_records->SetRecordClass(m_nations);
        // Clears the flag after the set-up, so a later check of IsModified sees only what the test
        // itself caused.
        Database::Get()->SetModified(false);
    }

    void TearDown() override
    {
        // The runner captures this fixture and often locals of the test by reference. It must be
        // gone before anything can call it again.
        SetRecordSearchRunner(nullptr);
        LoadedControlFixture::TearDown();
    }

    // The search dialog as a test plays it: play sees the search it is
    // given, may change it, and answers whether the user confirmed.
    void PlaySearchDialog(std::function<bool(SearchData&)> play)
    {
        // Takes play by value, because the function is called on a later button press, after
        // PlaySearchDialog has returned.
        SetRecordSearchRunner([this, play](wxWindow* parent, SearchData& search) {
            EXPECT_EQ(parent, m_records);
            return play(search);
        });
    }
    // A dialog confirmed with record picked (null: confirmed without one).
    void Pick(DatabaseRecord* record)
    {
        PlaySearchDialog([record](SearchData& search) {
            search.SetSelectedRecord(record);
            return true;
        });
    }
    // Looks the button up inside this panel by its resource name and sends the command directly,
    // so no mouse or visible window is needed.
    void Press(const char* button) { SendCommand(m_records->FindWindow(XRCID(button)), wxEVT_BUTTON); }

    DatabaseRecord* Nation(uint32_t i) const { return m_nations->GetAt(i); }
    static wxString NameOf(DatabaseRecord* record)
    {
        wxString name;
        record->GetName(name);
        return name;
    }
    // Reads the panel's own records and not the rows of its list control, which is why tests also
    // compare GetItemCount.
    std::vector<DatabaseRecord*> Listed() const
    {
        std::vector<DatabaseRecord*> records;
        for (size_t i = 0; i < m_records->GetRecords().GetCount(); ++i)
            records.push_back(m_records->GetRecords().GetAt(i));
        return records;
    }
    // The records in name order, as the list must show them.
    static std::vector<DatabaseRecord*> ByName(std::vector<DatabaseRecord*> records)
    {
        // Ignores case as it compares. The sort is stable, so records whose names are equal keep
        // the order they were passed in.
        std::stable_sort(records.begin(), records.end(),
            [](DatabaseRecord* a, DatabaseRecord* b) { return NameOf(a).CmpNoCase(NameOf(b)) < 0; });
        return records;
    }

    RecordListPanel* m_records = nullptr;
    NationTable* m_nations = nullptr;
};
}

TEST_F(RecordListPanelTest, ResourceNodesGiveTheLayoutAndTheColumns)
{
    ASSERT_TRUE(LoadResourceText(wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="ListsTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxEXPAND</flag>
        <object class="RecordListPanel" name="Beside"/>
      </object>
      <object class="sizeritem">
        <flag>wxEXPAND</flag>
        <object class="RecordListPanel" name="Under">
          <ButtonsUnder>1</ButtonsUnder>
          <Headers>Name|Unique ID</Headers>
          <Properties>name,unid</Properties>
          <ColumnWidths>150,x,60</ColumnWidths>
        </object>
      </object>
    </object>
  </object>
</resource>)")));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("ListsTestPanel"));
    ASSERT_NE(panel, nullptr);
    m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
    // The positions are compared further down, so the sizers must have placed both panels by then.
    m_panel->Layout();
    FlushEvents();

    struct Case
    {
        const char* name;
        bool buttonsUnder;
        int columns;
    };
    for (const Case& expected : { Case { "Beside", false, 1 }, Case { "Under", true, 2 } }) {
        SCOPED_TRACE(expected.name);
        // Gives null if the resource system made something other than a RecordListPanel for the
        // node.
        auto* records = dynamic_cast<RecordListPanel*>(panel->FindWindow(XRCID(expected.name)));
        ASSERT_NE(records, nullptr);
        EXPECT_EQ(records->GetId(), XRCID(expected.name));
        DBRecordListCtrl* list = records->GetList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetColumnCount(), expected.columns);
        const wxRect listRect = list->GetScreenRect();
        // Searched from the panel under test, because both panels have a button of this name and a
        // search from further up could find the wrong one.
        const wxRect add = records->FindWindow(XRCID("AddButton"))->GetScreenRect();
        if (expected.buttonsUnder)
            EXPECT_GE(add.GetTop(), listRect.GetBottom());
        else
            EXPECT_GE(add.GetLeft(), listRect.GetRight());
    }
    auto* under = dynamic_cast<RecordListPanel*>(panel->FindWindow(XRCID("Under")));
    ASSERT_EQ(under->GetList()->GetColumns().GetCount(), 2u) << "the bad width is dropped alone";
    // Of "150,x,60" the widths 150 and 60 remain, so the second column gets 60 and does not lose
    // its place to the "x".
    EXPECT_EQ(under->GetList()->GetColumns().Item(1)->GetWidth(), 60);
}

TEST_F(RecordListPanelTest, EachRecordIsListedOnceInNameOrderUntilTheTableChanges)
{
    DBRecordArray records;
    // Index 3 comes twice, so five additions must end as four listed records.
    for (uint32_t i : { 3u, 0u, 3u, 4u, 1u })
        records.Add(Nation(i), false);
    m_records->SetRecords(records);
    const std::vector<DatabaseRecord*> sorted = ByName({ Nation(3), Nation(0), Nation(4), Nation(1) });
    EXPECT_EQ(Listed(), sorted);
    EXPECT_EQ(m_records->GetList()->GetItemCount(), 4);
    EXPECT_EQ(ListFrame::RowTexts(m_records->GetList(), 0).at(0), NameOf(sorted[0]));

    // A click on the header reverses the order; a record added later
    // still takes its place in the order shown.
    m_records->SetColumns(ColumnsFromTexts(wxS("Name"), wxS("name"), wxS("150")));
    // The rows already stand in ascending name order, so a single click on that column is enough
    // to reverse them.
    ListFrame::SendListEvent(m_records->GetList(), wxEVT_LIST_COL_CLICK, -1, 0);
    std::vector<DatabaseRecord*> reversed(sorted.rbegin(), sorted.rend());
    EXPECT_EQ(Listed(), reversed);
    m_records->AddRecord(Nation(2));
    // The expected order is built by sorting all five upwards and then reversing, which puts the
    // new record in the middle where its name belongs and not at the end.
    reversed = ByName({ Nation(3), Nation(0), Nation(4), Nation(1), Nation(2) });
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Listed(), reversed);
    EXPECT_EQ(m_records->GetList()->GetItemCount(), 5);
    TakeScreenshotIfAsked(wxS("record-list"));

    m_records->SetRecordClass(m_nations);
    EXPECT_EQ(Listed().size(), 5u) << "the same table keeps the list";
    // Clubs cannot stay in a list beside nations, so another table empties it, and the search
    // behind the Add button moves to the new table as well.
    m_records->SetRecordClass(Database::Get()->GetClubTable());
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(m_records->GetList()->GetItemCount(), 0);
    EXPECT_EQ(m_records->GetAddSearch().GetTable(), Database::Get()->GetClubTable());
    EXPECT_FALSE(Database::Get()->IsModified()) << "the panel changes no record";
}

TEST_F(RecordListPanelTest, OnlyTheUsersAdditionsAndRemovalsAreReported)
{
    // Listens on the parent, so an event is recorded only if it travels up out of the record
    // panel.
    EventRecorder recorder(m_panel, { RecordListAdded, RecordListRemoved });
    // Called by the program and not through a button, so neither this nor the next call may send
    // an event.
    m_records->AddRecord(Nation(0));
    m_records->SetRecords(DBRecordArray());

    // Cancelled, confirmed without a record, nothing to remove: nothing.
    int dialogs = 0;
    PlaySearchDialog([&](SearchData& search) {
        ++dialogs;
        EXPECT_EQ(search.GetTable(), m_nations);
        return false;
    });
    Press("AddButton");
    // Replaces the counting runner, which is why the count of dialogs stays at 1 although the Add
    // button is pressed twice.
    Pick(nullptr);
    Press("AddButton");
    Press("RemoveButton");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(recorder.Events().size(), 0u);

    // A pick is listed in its place and reported once; picking a listed
    // record again reports nothing.
    Pick(Nation(2));
    Press("AddButton");
    // The same record is picked a second time and is already listed, so it adds neither a row nor
    // an event.
    Press("AddButton");
    // The program put this record in at the start, and the checks below count on it still being
    // listed: two records are shown but a single addition is reported.
    Pick(Nation(0));
    Press("AddButton");
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].type, RecordListAdded);
    EXPECT_EQ(recorder.Events()[0].object, m_records);
    EXPECT_EQ(recorder.Events()[0].id, m_records->GetId());
    EXPECT_EQ(recorder.Events()[0].record, Nation(2));
    EXPECT_EQ(Listed(), ByName({ Nation(0), Nation(2) }));

    // The selected record is removed and reported; no row stays selected.
    m_records->GetList()->SelectRecord(Nation(2));
    Press("RemoveButton");
    ASSERT_EQ(recorder.Events().size(), 2u);
    EXPECT_EQ(recorder.Events()[1].type, RecordListRemoved);
    EXPECT_EQ(recorder.Events()[1].record, Nation(2));
    EXPECT_EQ(Listed(), std::vector<DatabaseRecord*> { Nation(0) });
    EXPECT_EQ(m_records->GetList()->GetSelectedRecord(), nullptr);
    // The removal left no row selected, so pressing again finds nothing to remove and the count of
    // events stays at 2.
    Press("RemoveButton");
    EXPECT_EQ(recorder.Events().size(), 2u);

    // A record being deleted leaves every search, the listed records too;
    // its row, still selected, is no longer the panel's to report.
    m_records->GetList()->SelectRecord(Nation(0));
    // The row stays selected while its record is taken out of the panel's records, so the press
    // that follows meets a selection that no longer counts.
    SearchData::RemoveRecordFromAllSearches(Nation(0));
    Press("RemoveButton");
    EXPECT_EQ(recorder.Events().size(), 2u);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Database::Get()->IsModified()) << "the owner changes the record, not the panel";
}

TEST_F(RecordListPanelTest, TheAddSearchKeepsWhatTheUserLeftUnlessCancelled)
{
    wxString seenText;
    // The text is noted before it is changed, so seenText holds what the panel handed over and not
    // what the play left behind.
    PlaySearchDialog([&](SearchData& search) {
        seenText = search.GetSearchText();
        search.SetSearchText(wxS("land"));
        search.SetSelectedRecord(Nation(1));
        return true;
    });
    Press("AddButton");
    EXPECT_EQ(seenText, wxString());
    PlaySearchDialog([&](SearchData& search) {
        seenText = search.GetSearchText();
        search.SetSearchText(wxS("forgotten"));
        return false;
    });
    Press("AddButton");
    EXPECT_EQ(seenText, wxS("land"));
    // Runs the cancelling play once more. It would see "forgotten" here if the cancelled change
    // had reached the panel's own search.
    Press("AddButton");
    EXPECT_EQ(seenText, wxS("land")) << "a cancelled search leaves the add search as it was";
    // The record picked in the confirmed search is kept too, along with the text.
    EXPECT_EQ(m_records->GetAddSearch().GetSelectedRecord(), Nation(1));
}

TEST_F(RecordListPanelTest, TheProgramPicksInTheSearchDialog)
{
    EventRecorder recorder(m_panel, { RecordListAdded });
    // Puts the real dialog behind the button, so this test covers the way from the button to the
    // dialog that the other tests replace.
    SetRecordSearchRunner(&ShowRecordSearchDialog);
    // wxTEST_DIALOG runs the press and fails if the expected dialog does not appear. A null record
    // stands for a cancelled search, so nothing may be listed.
    wxTEST_DIALOG(Press("AddButton"), PickInSearchDialog(m_nations, nullptr));
    EXPECT_TRUE(Listed().empty());
    wxTEST_DIALOG(Press("AddButton"), PickInSearchDialog(m_nations, Nation(3)));
    EXPECT_EQ(Listed(), std::vector<DatabaseRecord*> { Nation(3) });
    // One event for two dialogs, as the cancelled one reports nothing.
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].record, Nation(3));
}
