/*
 * Drives the panel that edits a stadium's capacity changes, from its list and buttons to its
 * detail controls. The selected change links them: selecting a row fills the capacity and date
 * controls, and their events write back to that change and mark the database. Two tests start from
 * a stadium without changes and delete what they added, since the database is shared; the third
 * only looks at what is there. The modified flag has to be cleared before each step that is judged
 * by it.
 */
#include "panels/PanelTestSupport.h"

#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/search/DBRecordListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/stadiums/StadiumCapacityChangesPanel.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"

#include <wx/button.h>

namespace {

class StadiumCapacityChangesPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        m_changes = Place(new StadiumCapacityChangesPanel(m_panel));
        m_list = Find<DBRecordListCtrl>("ChangeList");
        m_add = Find<wxButton>("AddChange");
        m_delete = Find<wxButton>("DeleteChange");
        m_capacity = Find<EditorSpinCtrl>("Capacity");
        m_date = Find<DatePanel>("Date");
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(m_list != nullptr && m_add != nullptr && m_delete != nullptr && m_capacity != nullptr
            && m_date != nullptr);
    }

    // Gives null both when no child has the name and when the child is of another class.
    template <class T> T* Find(const char* name) const
    {
        return dynamic_cast<T*>(m_changes->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    // A stadium of the built database without capacity changes.
    static Stadium* StadiumWithoutChanges()
    {
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetStadiumTable()))
            if (auto* stadium = dynamic_cast<Stadium*>(record);
                stadium != nullptr && stadium->GetChangeCount() == 0)
                return stadium;
        // Reached when every stadium has changes; the tests assert on the result before using it.
        return nullptr;
    }

    // Presses the button and returns whatever is selected afterwards. That is the new change only
    // because the panel selects what it adds; with nothing selected the result is null.
    StadiumChange* Add()
    {
        SendCommand(m_add, wxEVT_BUTTON);
        return dynamic_cast<StadiumChange*>(m_list->GetSelectedRecord());
    }

    // Acts as the user entering a date for the selected change. The control and the event data get
    // the same date, so the two agree whichever one the panel reads.
    void SetDate(const ShortDate& date)
    {
        DateClientData data;
        data.SetDate(date);
        m_date->SetDate(date);
        SendControlEvent(m_date, DatePanelChanged, 0, &data);
    }

    // Neither "DeleteChange" nor the detail controls can be used, which show
    // no capacity and no date.
    void ExpectNoChangeSelected() const
    {
        EXPECT_EQ(m_list->GetSelectedRecord(), nullptr);
        EXPECT_FALSE(m_delete->IsThisEnabled());
        EXPECT_FALSE(m_capacity->IsThisEnabled());
        EXPECT_FALSE(m_date->IsThisEnabled());
        // Compares the text and not the number, because 0 is a real capacity: a new change has it
        // and shows it.
        EXPECT_EQ(m_capacity->GetTextValue(), wxString());
        EXPECT_TRUE(m_date->GetDate().IsNull());
    }

    // SetUp fills these for each test. The controls are child windows of the panel, which destroys
    // them, so the fixture never deletes them.
    StadiumCapacityChangesPanel* m_changes = nullptr;
    DBRecordListCtrl* m_list = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_delete = nullptr;
    EditorSpinCtrl* m_capacity = nullptr;
    DatePanel* m_date = nullptr;
};

} // namespace

// A stadium without changes lists none; Add lists a new change (capacity 0,
// no date) and selects it, the details then enabled; the Delete key and the
// button each delete the selected change from the stadium and from the
// Database's table, leaving nothing selected; with nothing selected both do
// nothing.
TEST_F(StadiumCapacityChangesPanelTest, AddAndDeleteChanges)
{
    Database* db = Database::Get();
    Stadium* stadium = StadiumWithoutChanges();
    ASSERT_NE(stadium, nullptr);
    // The table also holds changes of other stadiums, so later counts are compared with this start
    // value and not with 0.
    const uint32_t tableCount = db->GetStadiumChangeTable()->GetCount();
    db->SetModified(false);
    m_changes->SetRecord(stadium);
    EXPECT_EQ(m_list->GetItemCount(), 0);
    ExpectNoChangeSelected();
    EXPECT_FALSE(db->IsModified());

    StadiumChange* first = Add();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(stadium->GetChangeCount(), 1u);
    // The link has to hold both ways: the stadium counts the change, and the change names its
    // stadium.
    EXPECT_EQ(first->GetCurrentStadium(), stadium);
    EXPECT_TRUE(m_delete->IsThisEnabled());
    EXPECT_TRUE(m_capacity->IsThisEnabled());
    EXPECT_TRUE(m_date->IsThisEnabled());
    EXPECT_EQ(m_capacity->GetValue(), 0);
    EXPECT_TRUE(m_date->GetDate().IsNull());
    // Adding again moves the selection to the second change, which is therefore the one deleted
    // next.
    StadiumChange* second = Add();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_list->GetItemCount(), 2);
    EXPECT_EQ(db->GetStadiumChangeTable()->GetCount(), tableCount + 2);

    db->SetModified(false);
    DBRecordClientData data;
    data.SetRecord(second);
    // Stands for the Delete key in the list; the event names the change that is also the selected
    // one.
    EXPECT_TRUE(SendControlEvent(m_list, RecordListDelete, 0, &data));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(stadium->GetChangeCount(), 1u);
    EXPECT_EQ(m_list->GetItemCount(), 1);
    ExpectNoChangeSelected();

    db->SetModified(false);
    // The event is sent although the button is disabled, so the panel itself has to notice that
    // nothing is selected.
    SendCommand(m_delete, wxEVT_BUTTON);
    SendControlEvent(m_list, RecordListDelete, 0, &data);
    EXPECT_EQ(stadium->GetChangeCount(), 1u) << "nothing is selected";
    EXPECT_FALSE(db->IsModified());

    // The deletion above left nothing selected, so the remaining change must be selected before
    // the button can act on it.
    m_list->SelectRecord(first);
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
    EXPECT_EQ(stadium->GetChangeCount(), 0u);
    // Back at the start value: both added changes have left the table as well as the stadium.
    EXPECT_EQ(db->GetStadiumChangeTable()->GetCount(), tableCount);
    EXPECT_EQ(m_list->GetItemCount(), 0);
    ExpectNoChangeSelected();
}

// The list is sorted by date: a new date sorts the change into its place
// and a new capacity keeps it there, the change staying selected and shown.
// Showing the stadium again leaves nothing selected.
TEST_F(StadiumCapacityChangesPanelTest, ChangesAreSortedByDateWithTheSelectionKept)
{
    Database* db = Database::Get();
    Stadium* stadium = StadiumWithoutChanges();
    ASSERT_NE(stadium, nullptr);
    m_changes->SetRecord(stadium);
    StadiumChange* changes[3] = {};
    // The years rise, so the order of adding is also the sorted order, and changes[i] belongs in
    // row i.
    const ShortDate dates[3] = { ShortDate(10, 2010), ShortDate(20, 2011), ShortDate(30, 2012) };
    for (size_t i = 0; i < 3; ++i) {
        changes[i] = Add();
        ASSERT_NE(changes[i], nullptr);
        // Reaches the right change because Add has just selected it.
        SetDate(dates[i]);
    }
    ASSERT_EQ(m_list->GetObject(0), changes[0]);
    ASSERT_EQ(m_list->GetObject(2), changes[2]);

    m_list->SelectRecord(changes[2]);
    db->SetModified(false);
    // Earlier than the other dates, so the change moves from row 2 to row 0 and the rows become
    // changes[2], changes[0], changes[1].
    SetDate(ShortDate(5, 2009));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(changes[2]->GetChangeDate(), ShortDate(5, 2009));
    EXPECT_EQ(m_list->GetObject(0), changes[2]);
    EXPECT_EQ(m_list->GetObject(1), changes[0]);
    EXPECT_EQ(m_list->GetSelectedRecord(), changes[2]);
    // The selection has to follow the record to its new row; staying on row 2 would leave
    // changes[1] selected, and the next edit would go there.
    EXPECT_EQ(m_list->GetSelectedRow(), 0);
    EXPECT_EQ(m_date->GetDate(), ShortDate(5, 2009));

    db->SetModified(false);
    m_capacity->SetValue(45000);
    EXPECT_TRUE(SendControlEvent(m_capacity, EditorSpinChanged, 45000));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(changes[2]->GetCapacity(), 45000u);
    EXPECT_EQ(m_list->GetSelectedRecord(), changes[2]);
    // Row 0 is still the edited change, as the capacity plays no part in the order; column 1 shows
    // it as plain digits.
    EXPECT_EQ(m_list->GetItemText(0, 1), wxS("45000"));

    // Clears the selection before the changes are deleted, so the detail controls are not left on
    // a deleted one.
    m_changes->SetRecord(stadium);
    ExpectNoChangeSelected();
    for (StadiumChange* change : changes)
        stadium->DeleteChange(change);
    // These deletions went past the panel, so it is shown the stadium again to drop the rows of
    // the deleted changes.
    m_changes->SetRecord(stadium);
}

// Showing every stadium and selecting each of its changes in turn changes
// nothing.
TEST_F(StadiumCapacityChangesPanelTest, SelectingEveryChangeLeavesTheDatabaseUnmodified)
{
    Database* db = Database::Get();
    db->SetModified(false);
    // Counts the selections, so that a database without any capacity changes fails the test
    // instead of passing it unexamined.
    size_t selected = 0;
    for (DatabaseRecord* record : RecordsOf(db->GetStadiumTable())) {
        m_changes->SetRecord(record);
        for (int row = 0; row < m_list->GetItemCount(); ++row) {
            m_list->SelectRecord(dynamic_cast<DatabaseRecord*>(m_list->GetObject(row)));
            // Shows that the selection really reached the detail controls; without that, an
            // unmodified database would say little.
            EXPECT_EQ(m_capacity->GetValue(),
                static_cast<int>(dynamic_cast<StadiumChange*>(m_list->GetObject(row))->GetCapacity()));
            ++selected;
        }
    }
    EXPECT_GT(selected, 0u);
    // Filling the controls from a record must not count as an edit. The flag was cleared only
    // once, so a mark made at any stadium is still seen here.
    EXPECT_FALSE(db->IsModified());
}
