/*
 * Drives a club's competition panel through its child controls, found by name, and compares the
 * club's data, what the panel shows and the database's modified flag. Each test places a panel
 * under the fixture's window, gives it a club with SetRecord, sends the events a user would cause
 * and destroys the panel at the end. The modified flag is shared by all steps, so it is cleared
 * just before the edit that has to set it.
 */
#include "panels/clubs/ClubPanelFixture.h"

#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DecimalText.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubCompetitionPanel.h"
#include "world/Club.h"
#include "world/ClubRegionalDivision.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/UEFATeamCoefficient.h"

#include <wx/button.h>
#include <wx/stattext.h>

namespace {

class ClubCompetitionPanelTest : public ClubPanelFixture
{
protected:
    // Sets the control of one season, season 4 being "UEFACoefficient4", then sends the change
    // event with the value as text. A missing control ends only this helper: the failure is
    // recorded, but the calling test runs on.
    static void SetCoefficient(wxWindow* panel, int season, double value)
    {
        auto* control = Find<DoubleSpinCtrl>(panel, wxString::Format("UEFACoefficient%d", season).c_str());
        ASSERT_NE(control, nullptr);
        control->SetValue(value);
        EXPECT_TRUE(SendControlEvent(control, DoubleSpinChanged, FormatDecimal(value)));
    }
    static wxString Total(wxWindow* panel) { return Find<wxStaticText>(panel, "TotalUEFACoefficient")->GetLabel(); }
};

} // namespace

// A coefficient set on a club without any gives it seasons up to that one,
// the earlier ones 0; the record keeps thousandths (cut toward zero) and
// the total shows what it kept, with five decimals.
TEST_F(ClubCompetitionPanelTest, ACoefficientMakesTheSeasonsUpToItAndTheTotalFollows)
{
    Club* club = nullptr;
    // There is no break, so the last club without coefficients is taken; club stays null if every
    // club has some.
    for (Club* candidate : Clubs())
        if (candidate->GetCoefficients() == nullptr)
            club = candidate;
    ASSERT_NE(club, nullptr);
    auto* panel = Place(new ClubCompetitionPanel(m_panel));
    panel->SetRecord(club);
    EXPECT_EQ(Total(panel), wxS("0.00000"));

    Database* db = Database::Get();
    db->SetModified(false);
    SetCoefficient(panel, 4, 12.345);
    ASSERT_NE(club->GetCoefficients(), nullptr);
    // Seasons count from 0, so setting season 4 makes the five seasons 0 to 4.
    EXPECT_EQ(club->GetCoefficients()->GetSeasonCount(), 5u);
    for (size_t season = 0; season < 4; ++season)
        EXPECT_EQ(club->GetUEFACoefficient(season), 0.0f) << season;
    // The sum is in whole thousandths: 12.345 is held as 12345 and shown as 12.34500.
    EXPECT_EQ(club->GetCoefficients()->GetSum(), 12345u);
    EXPECT_EQ(Total(panel), wxS("12.34500"));
    EXPECT_TRUE(db->IsModified());

    // 0.0019 is 1.9 thousandths and is cut to 1, so the sum goes from 12345 to 12346; rounding
    // would give 12347.
    SetCoefficient(panel, 1, 0.0019);
    EXPECT_EQ(club->GetCoefficients()->GetSum(), 12346u);
    EXPECT_EQ(Total(panel), wxS("12.34600"));
    // Setting the club again makes the panel fill its controls from the record, so the next check
    // sees the stored 0.001 and not the 0.0019 put into the control above.
    panel->SetRecord(Clubs().front());
    panel->SetRecord(club);
    EXPECT_NEAR(Find<DoubleSpinCtrl>(panel, "UEFACoefficient1")->GetValue(), 0.001, 1e-7) << "the thousandths kept";
    panel->Destroy();
}

// The regional divisions: showing a club leaves no entry current, with
// Delete and the details disabled; Add appends an entry, current and
// selected; a detail change shows in the list; activating an entry opens
// its division, or nothing without one; the Delete key deletes as the
// button does.
TEST_F(ClubCompetitionPanelTest, RegionalDivisionsAreAListWithDetails)
{
    Club* club = Clubs().front();
    auto* panel = Place(new ClubCompetitionPanel(m_panel));
    panel->SetRecord(club);
    auto* list = Find<PropertiedListCtrl>(panel, "DivisionList");
    auto* remove = Find<wxButton>(panel, "DeleteDivision");
    auto* level = Find<EditorSpinCtrl>(panel, "RegionalLevel");
    auto* division = Find<RecordPicker>(panel, "RegionalDivision");
    ASSERT_TRUE(list != nullptr && remove != nullptr && level != nullptr && division != nullptr);
    // The old count is also the index of the entry Add appends: with 2 entries before, the new one
    // is at index 2.
    const size_t before = club->GetRegionalDivisionCount();
    EXPECT_EQ(list->GetItemCount(), static_cast<int>(before));
    EXPECT_FALSE(remove->IsThisEnabled());
    EXPECT_FALSE(level->IsThisEnabled());
    // The text is compared because an empty box must be told apart from one showing 0.
    EXPECT_EQ(level->GetTextValue(), wxString());
    EXPECT_EQ(division->GetRecord(), nullptr);

    Database* db = Database::Get();
    db->SetModified(false);
    EXPECT_TRUE(SendCommand(Find(panel, "AddDivision"), wxEVT_BUTTON));
    ASSERT_EQ(club->GetRegionalDivisionCount(), before + 1);
    PropertiedArray entries;
    club->GetRegionalDivisions(entries);
    auto* added = dynamic_cast<ClubRegionalDivision*>(entries.Item(static_cast<int>(before)));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(list->GetSelectedObject(), added);
    EXPECT_TRUE(remove->IsThisEnabled());
    EXPECT_TRUE(level->IsThisEnabled());
    EXPECT_TRUE(db->IsModified());

    // The new level is passed with the event; the test does not set the control itself.
    EXPECT_TRUE(SendControlEvent(level, EditorSpinChanged, 7));
    EXPECT_EQ(added->GetRegionalLevel(), 7);
    EXPECT_EQ(list->GetItemText(static_cast<long>(before), 1), wxS("7"));

    // The recorder has to exist before the first activation, and its count runs on: 0 after the
    // entry without a division, 1 after the one with it.
    EventRecorder shown(m_frame, { ShowRecordRequested });
    EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated));
    EXPECT_EQ(shown.Count(ShowRecordRequested), 0u) << "an entry without a division opens nothing";
    Competition* competition = dynamic_cast<Competition*>(RecordsOf(Database::Get()->GetCompetitionTable()).at(0));
    DBRecordClientData picked;
    picked.SetRecord(competition);
    // The picker and the event's client data both get the competition, so control and event agree
    // as they would after a real choice.
    division->SetRecord(competition);
    EXPECT_TRUE(SendControlEvent(division, RecordPickerChanged, 0, &picked));
    EXPECT_EQ(added->GetDivision(), competition);
    EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated));
    ASSERT_EQ(shown.Count(ShowRecordRequested), 1u);
    EXPECT_EQ(shown.Events()[0].record, competition);

    db->SetModified(false);
    // The added entry is still the current one, so this event removes it and the count falls back
    // to its starting value.
    EXPECT_TRUE(SendControlEvent(list, PropertiedListDelete));
    EXPECT_EQ(club->GetRegionalDivisionCount(), before);
    EXPECT_EQ(list->GetItemCount(), static_cast<int>(before));
    EXPECT_FALSE(remove->IsThisEnabled());
    EXPECT_FALSE(level->IsThisEnabled());
    EXPECT_EQ(level->GetTextValue(), wxString());
    EXPECT_TRUE(db->IsModified());
    panel->Destroy();
}
