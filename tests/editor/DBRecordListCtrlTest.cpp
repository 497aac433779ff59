/*
 * Checks how a DBRecordListCtrl shows a SearchData. The control reads its rows and sort order from
 * the search given to SetSearchData, and a header click writes the new key and direction back into
 * that same search. The search belongs to the test and must outlive its use by the list, or be
 * detached with a null. ListFrame records the events the list sends, so tests can check type,
 * record and source.
 */
#include "core/DBRecordArray.h"
#include "core/FourCC.h"
#include "editor/ListTestSupport.h"
#include "editor/base/EditorEvents.h"
#include "editor/search/ColumnListCatalogue.h"
#include "editor/search/DBRecordListCtrl.h"
#include "filters/PropertyRecord.h"
#include "filters/SearchData.h"
#include "gui/GuiTestHelpers.h"
#include "world/Stadium.h"

#include <gtest/gtest.h>

#include <wx/intl.h>

#include <memory>

namespace {

// Holds a list with a name and an age column and a search over five records. SetUp does not
// connect the two: each test calls SetSearchData itself, so it can also look at the list before
// that.
class DBRecordListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new ListFrame;
        m_list = new DBRecordListCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxSize(500, 250));
        PropertyColumnList columns;
        columns.Add(new PropertyColumn(vex::FourCC("name"), 160, wxS("Name")));
        // The code has four characters, so the trailing space is part of the key. The records are
        // filled and the sort key is compared with the same spelling.
        columns.Add(new PropertyColumn(vex::FourCC("age "), 60, wxS("Age")));
        m_list->SetColumns(columns);
        // Names out of order, with case and accents that must not count; one
        // record without an age, which sorts last ascending and first
        // descending.
        const struct
        {
            const wchar_t* name;
            int age;
        } people[] = { { L"élan", 30 }, { L"Bram", 19 }, { L"Duff", -1 }, { L"alba", 25 }, { L"Corr", 21 } };
        DBRecordArray results;
        for (const auto& person : people) {
            auto record = std::make_unique<PropertyRecord>(person.name);
            // The -1 of Duff is never stored. The property stays unset, which is not the same as
            // an age of -1.
            if (person.age >= 0)
                record->Set("age ", PropertyValue::FromInt(person.age));
            // The results take the plain pointer before ownership moves to m_records. The move
            // leaves the record at its address, so the pointer stays good for as long as m_records
            // holds it.
            results.Add(record.get());
            m_records.push_back(std::move(record));
        }
        m_search.SetResults(results);
        FlushEvents();
    }
    // Destroying a frame is deferred until events are handled, so they are flushed here, while the
    // search and the records the list may refer to still exist.
    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        for (long row = 0; row < m_list->GetItemCount(); ++row)
            names.push_back(m_list->GetItemText(row, 0));
        return names;
    }

    ListFrame* m_frame = nullptr;
    DBRecordListCtrl* m_list = nullptr;
    std::vector<std::unique_ptr<PropertyRecord>> m_records;
    SearchData m_search;
};

TEST_F(DBRecordListCtrlTest, WithoutASearchTheListIsEmptyAndInert)
{
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_EQ(m_list->GetSortProperty(), vex::kNullCode);
    EXPECT_FALSE(m_list->IsSortDescending());
    // A header click and a Delete key without a search must change nothing and send nothing.
    ListFrame::SendListEvent(m_list, wxEVT_LIST_COL_CLICK, -1, 0);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_DELETE);
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_TRUE(m_frame->m_events.empty());
    EXPECT_EQ(m_list->GetDropTarget(), nullptr) << "a result list takes no drops";
}

// A link that is not set reads alike in every column: a stadium without a
// city shows no city and no nation (its city's), never the number 0.
TEST_F(DBRecordListCtrlTest, AnUnsetLinkShowsTheTextForNone)
{
    // Static, so it outlives the fixture's search and list, which keep referring to it after the
    // test body ends.
    static Stadium withoutCity;
    PropertyColumnList columns;
    columns.Add(new PropertyColumn(vex::FourCC("city"), 120, wxS("City")));
    columns.Add(new PropertyColumn(vex::FourCC("nati"), 120, wxS("Nation")));
    m_list->SetColumns(columns);
    DBRecordArray results;
    results.Add(&withoutCity);
    m_search.SetResults(results);
    m_list->SetSearchData(&m_search);
    ASSERT_EQ(m_list->GetItemCount(), 1);
    EXPECT_EQ(m_list->GetItemText(0, 0), _("<None>"));
    EXPECT_EQ(m_list->GetItemText(0, 1), _("<None>"));
}

TEST_F(DBRecordListCtrlTest, HeaderClicksSortTheSearchByColumnAndReverse)
{
    EXPECT_EQ(m_list->GetSortIndicator(), -1) << "no search, no order";
    m_list->SetSearchData(&m_search);
    ASSERT_EQ(m_list->GetItemCount(), 5);
    // A search that was given no key of its own is sorted by name, ascending.
    EXPECT_EQ(m_list->GetSortProperty(), vex::FourCC("name"));
    EXPECT_EQ(m_list->GetSortIndicator(), 0);
    EXPECT_TRUE(m_list->IsAscendingSortIndicator());

    struct Step
    {
        int column;
        uint32_t key;
        bool descending;
        std::vector<wxString> names;
    };
    // Each step starts from the order the one before it left. The search begins by name ascending,
    // so the first click on column 0 turns it to descending and the second turns it back. Column 1
    // is new at the third click and starts ascending: 19, 21, 25, 30, then Duff without an age.
    // The fourth click reverses that.
    const Step steps[] = {
        { 0, vex::FourCC("name"), true, { wxS("élan"), wxS("Duff"), wxS("Corr"), wxS("Bram"), wxS("alba") } },
        { 0, vex::FourCC("name"), false,
            { wxS("alba"), wxS("Bram"), wxS("Corr"), wxS("Duff"), wxS("élan") } },
        { 1, vex::FourCC("age "), false,
            { wxS("Bram"), wxS("Corr"), wxS("alba"), wxS("élan"), wxS("Duff") } },
        { 1, vex::FourCC("age "), true, { wxS("Duff"), wxS("élan"), wxS("alba"), wxS("Corr"), wxS("Bram") } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.column);
        // Selected anew before every click, so that the check below shows that the click itself
        // dropped the selection.
        m_list->SelectRecord(m_records[0].get());
        ListFrame::SendListEvent(m_list, wxEVT_LIST_COL_CLICK, -1, step.column);
        EXPECT_EQ(m_search.GetSortKey(), step.key);
        EXPECT_EQ(m_search.IsDescending(), step.descending);
        EXPECT_EQ(Names(), step.names);
        EXPECT_EQ(m_list->GetSelectedRecord(), nullptr);
        EXPECT_EQ(m_list->GetSortIndicator(), step.column) << "the header shows the sort column";
        EXPECT_EQ(m_list->IsAscendingSortIndicator(), !step.descending) << "and its direction";
    }
    TakeScreenshotIfAsked(wxS("record-list-sorted"));
}

// A search sorted by a property no column shows has no arrow on any
// header; one given later with a shown sort column has it there.
TEST_F(DBRecordListCtrlTest, TheSortArrowFollowsTheSearchGiven)
{
    SearchData byNation;
    byNation.SetSortKey(vex::FourCC("nati"));
    m_list->SetSearchData(&byNation);
    EXPECT_EQ(m_list->GetSortIndicator(), -1);
    // Key and direction are set before the search is given, and the header picks both up: age is
    // column 1, descending.
    m_search.SetSortKey(vex::FourCC("age "));
    m_search.SetDescending(true);
    m_list->SetSearchData(&m_search);
    EXPECT_EQ(m_list->GetSortIndicator(), 1);
    EXPECT_FALSE(m_list->IsAscendingSortIndicator());
    // Taking the search away also clears the arrow, which would otherwise stand for an order that
    // no longer exists.
    m_list->SetSearchData(nullptr);
    EXPECT_EQ(m_list->GetSortIndicator(), -1);
}

// Every search list of the editor, each kind with its columns of the
// editor data folder: each column at least as wide as its header needs,
// the column sorted by included ("Minimum Days" of the injuries was cut).
TEST(SearchListColumnsTest, EveryHeaderOfEveryKindsSearchListIsReadWhole)
{
    ColumnListCatalogue& catalogue = ColumnListCatalogue::Get();
    ASSERT_TRUE(catalogue.Load(SourceResourcesFolder() + wxS("EditorColumns.xml")));
    auto* frame = new ListFrame;
    for (size_t i = 0; i < catalogue.GetCount(); ++i) {
        const DBClassColumnList* columns = catalogue.Item(i);
        SCOPED_TRACE(columns->GetRecordType());
        auto* list = new DBRecordListCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(600, 300));
        list->SetColumns(*columns);
        SearchData search;
        for (unsigned int column = 0; column < columns->GetCount(); ++column) {
            // The search is given again for each key, which moves the arrow to that column before
            // the headers are measured.
            search.SetSortKey(columns->Item(column)->GetProperty());
            list->SetSearchData(&search);
            // The arrow must sit on this very column. A kind with two columns of the same property
            // would fail here at one of them.
            ASSERT_EQ(list->GetSortIndicator(), static_cast<int>(column));
            EXPECT_EQ(CutHeaders(list), std::vector<wxString>());
        }
        // The search ends with this loop pass, but the list lives until the frame is destroyed, so
        // it must let go of the search first.
        list->SetSearchData(nullptr);
    }
    frame->Destroy();
    FlushEvents();
    // The catalogue is shared by the whole process, so what was loaded here is cleared for the
    // tests that follow.
    catalogue.Reset();
}

TEST_F(DBRecordListCtrlTest, SelectionActivationAndDeleteEachSendTheRecordOnce)
{
    m_list->SetSearchData(&m_search);
    m_list->SelectRecord(nullptr);
    // A real record that is not among the results is ignored just like null.
    auto stranger = std::make_unique<PropertyRecord>(wxS("stranger"));
    m_list->SelectRecord(stranger.get());
    EXPECT_TRUE(m_frame->m_events.empty());

    m_list->SelectRecord(m_records[3].get());
    EXPECT_EQ(m_list->GetSelectedRecord(), m_records[3].get());
    // Row 1 is Bram both in the order added and in name order, so m_records[1] is expected.
    // Activating it also makes it current, which is why the Delete that follows sends Bram and not
    // the record selected before.
    ListFrame::SendListEvent(m_list, wxEVT_LIST_ITEM_ACTIVATED, 1);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_DELETE);
    const struct
    {
        wxEventType type;
        PropertyRecord* record;
    } expected[] = { { RecordListSelected, m_records[3].get() }, { RecordListActivated, m_records[1].get() },
        { RecordListDelete, m_records[1].get() } };
    // Exactly three: activation sends no selection event besides its own.
    ASSERT_EQ(m_frame->m_events.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_frame->m_events[i].type, expected[i].type) << i;
        EXPECT_EQ(m_frame->m_events[i].record, expected[i].record) << i;
        EXPECT_EQ(m_frame->m_events[i].source, m_list) << i;
    }

    // A header click leaves no record current: Delete then sends nothing.
    ListFrame::SendListEvent(m_list, wxEVT_LIST_COL_CLICK, -1, 0);
    ListFrame::SendListEvent(m_list, wxEVT_LIST_KEY_DOWN, -1, -1, WXK_DELETE);
    EXPECT_EQ(m_frame->m_events.size(), 3u);
}

TEST_F(DBRecordListCtrlTest, TheListShowsTheSearchInPlaceUntilItIsGivenAgain)
{
    m_list->SetSearchData(&m_search);
    m_list->SelectRecord(m_records[2].get());
    // The list is not told of the removal. It keeps five rows until SetSearchData, which counts
    // them anew and drops the selection, although the selected record is still a result.
    m_search.RemoveResult(m_records[4].get());
    EXPECT_EQ(m_list->GetItemCount(), 5) << "the row count changes when the search is given again";
    m_list->SetSearchData(&m_search);
    EXPECT_EQ(m_list->GetItemCount(), 4);
    EXPECT_EQ(m_list->GetSelectedRecord(), nullptr);
    m_list->SetSearchData(nullptr);
    EXPECT_EQ(m_list->GetItemCount(), 0);
}

} // namespace
