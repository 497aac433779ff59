/*
 * Drives the stadium panel with the events its controls send and compares the club with what the
 * panel shows afterwards. The cases cover the dates tied to a new stadium, clearing the reserve
 * stadium, and a list of alternative stadiums too long for an 8-bit count. Each test sets the club
 * on the panel before sending events, since the edits go to the club being shown.
 */
#include "panels/clubs/ClubPanelFixture.h"

#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/TablePanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubStadiumPanel.h"
#include "world/AlternativeStadium.h"
#include "world/Club.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <wx/checkbox.h>

namespace {

class ClubStadiumPanelTest : public ClubPanelFixture
{
protected:
    static void Pick(wxWindow* panel, const char* name, DatabaseRecord* record)
    {
        // Only the event carries the record; the picker's own value is not set. The data is a
        // local, so it is valid only until the send returns.
        DBRecordClientData data;
        data.SetRecord(record);
        EXPECT_TRUE(SendControlEvent(Find(panel, name), RecordPickerChanged, 0, &data)) << name;
    }
    static void SetDate(wxWindow* panel, const char* name, const ShortDate& date)
    {
        DateClientData data;
        data.SetDate(date);
        EXPECT_TRUE(SendControlEvent(Find(panel, name), DatePanelChanged, 0, &data)) << name;
    }
    // Gives the first stadium of the table on every call, so a later call can be compared with an
    // earlier pick; at() throws if the table is empty.
    static Stadium* AnyStadium() { return dynamic_cast<Stadium*>(RecordsOf(Database::Get()->GetStadiumTable()).at(0)); }
};

} // namespace

// The dates of a stadium change take only while the main team has one:
// before a new stadium is picked a date changes nothing, and the panel
// shows so; once one is picked the dates are kept.
TEST_F(ClubStadiumPanelTest, TheChangesDatesTakeOnlyWithAChange)
{
    Club* club = nullptr;
    // Without a break the last matching club wins; it must start with neither a new nor an
    // alternative stadium, or the first date could be accepted.
    for (Club* candidate : Clubs())
        if (candidate->GetNewStadium() == nullptr && candidate->GetAlternativeStadium() == nullptr)
            club = candidate;
    ASSERT_NE(club, nullptr);
    auto* panel = Place(new ClubStadiumPanel(m_panel));
    panel->SetRecord(club);
    auto* leave = Find<DatePanel>(panel, "LeaveDate");
    ASSERT_NE(leave, nullptr);
    const ShortDate date(100, 2009);
    // The control is given the date as well as the event, as when a user types it, so the null
    // date expected below shows that the panel put the control back.
    leave->SetDate(date);
    SetDate(panel, "LeaveDate", date);
    EXPECT_TRUE(club->GetStadiumLeaveDate().IsNull());
    EXPECT_TRUE(leave->GetDate().IsNull()) << "the panel shows what the club kept";

    Pick(panel, "NewStadium", AnyStadium());
    EXPECT_EQ(club->GetNewStadium(), AnyStadium());
    SetDate(panel, "LeaveDate", date);
    SetDate(panel, "StartDate", ShortDate(200, 2010));
    EXPECT_EQ(club->GetStadiumLeaveDate(), date);
    EXPECT_EQ(club->GetStadiumStartDate(), ShortDate(200, 2010));
    // The second round sent only events, so the date in the control can only have come from the
    // panel showing the club's stored value.
    EXPECT_EQ(leave->GetDate(), date);

    // Clearing the new stadium drops the change and its dates.
    Pick(panel, "NewStadium", nullptr);
    EXPECT_TRUE(club->GetStadiumLeaveDate().IsNull());
    EXPECT_TRUE(leave->GetDate().IsNull());
    panel->Destroy();
}

// Clearing the reserve stadium leaves the club without one.
TEST_F(ClubStadiumPanelTest, ClearingTheReserveStadiumLeavesNone)
{
    Club* club = Clubs().front();
    auto* panel = Place(new ClubStadiumPanel(m_panel));
    panel->SetRecord(club);
    // A stadium is picked first so that clearing has something to remove, even if the club began
    // without one.
    Pick(panel, "ReserveStadium", AnyStadium());
    EXPECT_EQ(club->GetReserveStadium(), AnyStadium());
    Pick(panel, "ReserveStadium", nullptr);
    EXPECT_EQ(club->GetReserveStadium(), nullptr);
    panel->Destroy();
}

// Past 255 entries every alternative stadium has its row, in list order.
TEST_F(ClubStadiumPanelTest, AClubWith300AlternativeStadiumsShowsThemAll)
{
    Club* club = Clubs().back();
    // Entries the club already has are kept and count towards the 300. A count cut to 8 bits would
    // give 300 - 256 = 44 rows.
    while (club->GetAlternativeStadiumCount() < 300)
        ASSERT_NE(club->AddAlternativeStadium(), nullptr);
    club->GetAlternativeStadiumAt(299)->SetStadium(AnyStadium());
    auto* panel = Place(new ClubStadiumPanel(m_panel));
    panel->SetRecord(club);
    auto* table = Find<TablePanel>(panel, "AlternativeStadiums");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRowCount(), 300);
    // Row names count from zero, so Selected299 belongs to the 300th row.
    auto* last = dynamic_cast<wxCheckBox*>(table->FindWindow(wxXmlResource::GetXRCID("Selected299")));
    ASSERT_NE(last, nullptr);
    // The tick box carries a pointer to its entry, so equality ties the last row to the last entry
    // in the list.
    EXPECT_EQ(*TemplateClientData<AlternativeStadium*>::Find(last->GetClientObject()), club->GetAlternativeStadiumAt(299));
    table->GetScrolledWindow()->Scroll(0, 100000);
    TakeScreenshotIfAsked("ClubStadiumPanel300");
    panel->Destroy();
}
