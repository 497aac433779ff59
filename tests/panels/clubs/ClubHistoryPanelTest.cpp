#include "panels/clubs/ClubPanelFixture.h"

#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/search/DBRecordListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubHistoryPanel.h"
#include "world/Club.h"
#include "world/ClubHistory.h"
#include "world/ClubHistoryTable.h"
#include "world/Competition.h"

#include <wx/button.h>

#include <algorithm>

namespace {

// The spin controls of a line with their fields.
const struct
{
    const char* name;
    int (*get)(const ClubHistory&);
} kNumbers[] = {
    { "Year", [](const ClubHistory& line) -> int { return line.GetYear(); } },
    { "Position", [](const ClubHistory& line) -> int { return line.GetPosition(); } },
    { "Played", [](const ClubHistory& line) -> int { return line.GetPlayed(); } },
    { "Won", [](const ClubHistory& line) -> int { return line.GetWon(); } },
    { "Drawn", [](const ClubHistory& line) -> int { return line.GetDrawn(); } },
    { "Lost", [](const ClubHistory& line) -> int { return line.GetLost(); } },
    { "GoalsFor", [](const ClubHistory& line) -> int { return line.GetGoalsFor(); } },
    { "GoalsAgainst", [](const ClubHistory& line) -> int { return line.GetGoalsAgainst(); } },
    { "Points", [](const ClubHistory& line) -> int { return line.GetPoints(); } },
};

class ClubHistoryPanelTest : public ClubPanelFixture
{
protected:
    void SetUp() override
    {
        ClubPanelFixture::SetUp();
        m_history = Place(new ClubHistoryPanel(m_panel));
        m_list = Find<DBRecordListCtrl>(m_history, "ClubHistoryList");
        m_add = Find<wxButton>(m_history, "AddHistory");
        m_delete = Find<wxButton>(m_history, "DeleteHistory");
        m_division = Find<RecordPicker>(m_history, "Division");
        ASSERT_TRUE(m_list != nullptr && m_add != nullptr && m_delete != nullptr && m_division != nullptr);
    }

    static std::vector<ClubHistory*> Lines(const Club& club)
    {
        DBRecordArray records;
        club.GetHistory(records);
        return ItemsOf<ClubHistory>(records);
    }

    // A club of the built database with at least two lines.
    static Club* ClubWithLines()
    {
        for (Club* club : Clubs())
            if (Lines(*club).size() >= 2)
                return club;
        return nullptr;
    }

    // The rows' years, top to bottom.
    std::vector<int> ListedYears() const
    {
        std::vector<int> years;
        for (int row = 0; row < m_list->GetObjectCount(); ++row)
            years.push_back(dynamic_cast<ClubHistory*>(m_list->GetObject(row))->GetYear());
        return years;
    }

    void Change(const char* name, int value)
    {
        auto* spin = Find<EditorSpinCtrl>(m_history, name);
        ASSERT_NE(spin, nullptr) << name;
        spin->SetValue(value);
        SendControlEvent(spin, EditorSpinChanged, value);
    }

    // No line is current: "DeleteHistory" and both detail boxes (labels
    // too) are disabled, no number is shown and the division is none.
    void ExpectNoLineSelected() const
    {
        EXPECT_FALSE(m_delete->IsThisEnabled());
        EXPECT_FALSE(m_division->IsThisEnabled());
        EXPECT_EQ(m_division->GetRecord(), nullptr);
        for (const auto& number : kNumbers) {
            auto* spin = Find<EditorSpinCtrl>(m_history, number.name);
            EXPECT_FALSE(spin->IsThisEnabled()) << number.name;
            EXPECT_EQ(spin->GetTextValue(), wxString()) << number.name;
        }
        for (wxWindow* control : { static_cast<wxWindow*>(m_division), Find(m_history, "Won") }) {
            for (wxSizerItem* item : control->GetContainingSizer()->GetChildren()) {
                if (item->IsWindow()) {
                    EXPECT_FALSE(item->GetWindow()->IsThisEnabled());
                }
            }
        }
    }

    ClubHistoryPanel* m_history = nullptr;
    DBRecordListCtrl* m_list = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_delete = nullptr;
    RecordPicker* m_division = nullptr;
};

} // namespace

// The lines are listed by year. A selected line shows each of its fields;
// a new year sorts the line into its place, where it stays selected and
// shown, and any change marks the database modified and shows in the row.
TEST_F(ClubHistoryPanelTest, TheLinesStaySortedByYearThroughEdits)
{
    Club* club = ClubWithLines();
    ASSERT_NE(club, nullptr);
    Database* db = Database::Get();
    db->SetModified(false);
    m_history->SetRecord(club);
    EXPECT_FALSE(db->IsModified());
    std::vector<int> years = ListedYears();
    ASSERT_EQ(years.size(), Lines(*club).size());
    EXPECT_TRUE(std::is_sorted(years.begin(), years.end()));
    ExpectNoLineSelected();

    auto* first = dynamic_cast<ClubHistory*>(m_list->GetObject(0));
    const uint16_t year = first->GetYear();
    m_list->SelectRecord(first);
    EXPECT_TRUE(m_delete->IsThisEnabled());
    EXPECT_EQ(m_division->GetRecord(), first->GetDivision());
    for (const auto& number : kNumbers)
        EXPECT_EQ(Find<EditorSpinCtrl>(m_history, number.name)->GetValue(), number.get(*first)) << number.name;
    TakeScreenshotIfAsked("ClubHistoryPanelSelected");

    Change("Year", years.back() + 1);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(first->GetYear(), years.back() + 1);
    EXPECT_EQ(m_list->GetObject(m_list->GetObjectCount() - 1), first);
    EXPECT_EQ(m_list->GetSelectedRecord(), first);
    years = ListedYears();
    EXPECT_TRUE(std::is_sorted(years.begin(), years.end()));

    db->SetModified(false);
    Change("Points", 99);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(first->GetPoints(), 99);
    EXPECT_EQ(m_list->GetItemText(m_list->GetSelectedRow(), 9), wxS("99"));

    Change("Year", year);
    EXPECT_EQ(m_list->GetObject(0), first);
    EXPECT_EQ(Find<EditorSpinCtrl>(m_history, "Year")->GetValue(), year);
}

// Add gives the main team a new line of the new-line year, selected and
// shown; Delete takes it from the team and the Database's table and leaves
// nothing selected. Neither does anything for a club without teams, which
// lists nothing.
TEST_F(ClubHistoryPanelTest, AddAndDeleteLines)
{
    Club* club = Clubs().front();
    Database* db = Database::Get();
    const size_t lines = Lines(*club).size();
    const uint32_t tableCount = db->GetClubHistoryTable()->GetCount();
    m_history->SetRecord(club);

    db->SetModified(false);
    EXPECT_TRUE(SendCommand(m_add, wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    ASSERT_EQ(Lines(*club).size(), lines + 1);
    EXPECT_EQ(db->GetClubHistoryTable()->GetCount(), tableCount + 1);
    auto* added = dynamic_cast<ClubHistory*>(m_list->GetSelectedRecord());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetTeam(), club->GetMainTeam());
    EXPECT_EQ(Find<EditorSpinCtrl>(m_history, "Year")->GetValue(), ClubHistory::kNewLineYear);
    EXPECT_TRUE(m_division->IsThisEnabled());
    EXPECT_TRUE(Find(m_history, "Won")->IsThisEnabled());

    db->SetModified(false);
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(Lines(*club).size(), lines);
    EXPECT_EQ(db->GetClubHistoryTable()->GetCount(), tableCount);
    EXPECT_EQ(m_list->GetObjectCount(), static_cast<int>(lines));
    ExpectNoLineSelected();

    Club withoutTeams;
    m_history->SetRecord(&withoutTeams);
    EXPECT_EQ(m_list->GetObjectCount(), 0);
    db->SetModified(false);
    EXPECT_TRUE(SendCommand(m_add, wxEVT_BUTTON));
    EXPECT_EQ(m_list->GetObjectCount(), 0);
    EXPECT_FALSE(db->IsModified());
    m_history->SetRecord(club);
}

// Activating a line with a division asks the main window to show the
// division; a line without one sends nothing.
TEST_F(ClubHistoryPanelTest, ActivatingALineShowsItsDivision)
{
    Club* club = ClubWithLines();
    ASSERT_NE(club, nullptr);
    ClubHistory* line = Lines(*club).front();
    Competition* division = line->GetDivision();
    ASSERT_NE(division, nullptr);
    EventRecorder shown(m_frame, { ShowRecordRequested });
    m_history->SetRecord(club);
    m_list->SelectRecord(line);
    EXPECT_TRUE(SendControlEvent(m_list, RecordListActivated));
    ASSERT_EQ(shown.Count(ShowRecordRequested), 1u);
    EXPECT_EQ(shown.Events()[0].record, division);

    line->SetDivision(nullptr);
    m_history->SetRecord(club);
    m_list->SelectRecord(line);
    EXPECT_TRUE(SendControlEvent(m_list, RecordListActivated));
    EXPECT_EQ(shown.Count(ShowRecordRequested), 1u);
    line->SetDivision(division);
}

// The sorted list's search belongs to the panel, and the list control only
// points at it: when the control goes first, the panel still shows clubs
// and adds lines, reaching nothing of the control. (The part lets go of a
// control that outlives it: ListDetailTest.)
TEST_F(ClubHistoryPanelTest, TheListControlMayGoBeforeThePanel)
{
    Club* club = ClubWithLines();
    ASSERT_NE(club, nullptr);
    m_history->SetRecord(club);
    ASSERT_NE(m_list->GetSearchData(), nullptr);
    m_list->Destroy();
    m_history->SetRecord(Clubs().front());
    m_history->SetRecord(club);
    const size_t lines = Lines(*club).size();
    EXPECT_TRUE(SendCommand(m_add, wxEVT_BUTTON));
    ASSERT_EQ(Lines(*club).size(), lines + 1);
    club->DeleteHistory(Lines(*club).back());
    m_history->Destroy();
}
