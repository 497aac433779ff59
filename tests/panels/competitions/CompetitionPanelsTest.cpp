#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/TablePanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchData.h"
#include "gui/GuiTestHelpers.h"
#include "panels/competitions/CompetitionDetailsPanel.h"
#include "panels/competitions/CompetitionHistoryPanel.h"
#include "panels/competitions/CompetitionTeamsPanel.h"
#include "world/Club.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include <wx/checkbox.h>

#include <functional>
#include <vector>

namespace {

class CompetitionPanelsTest : public RecordPanelFixture
{
protected:
    static std::vector<Competition*> Competitions()
    {
        std::vector<Competition*> competitions;
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetCompetitionTable()))
            competitions.push_back(static_cast<Competition*>(record));
        return competitions;
    }
    // The club teams playing in the competition.
    static std::vector<Team*> TeamsOf(const Competition* competition)
    {
        std::vector<Team*> teams;
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetTeamTable()))
            if (auto* team = static_cast<Team*>(record); team->GetDivision() == competition)
                teams.push_back(team);
        return teams;
    }
    // A competition with teams whose clubs have a nation, other than skip.
    static Competition* PlayedIn(const Competition* skip = nullptr)
    {
        for (Competition* competition : Competitions())
            if (competition != skip && !TeamsOf(competition).empty()
                && TeamsOf(competition).front()->GetOwnerClubNation() != nullptr)
                return competition;
        return nullptr;
    }
    template <class T = wxWindow> static T* Named(wxWindow* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    // The cells of a history column, in row order.
    static std::vector<wxWindow*> Cells(wxWindow* panel, const char* column)
    {
        std::vector<wxWindow*> cells;
        for (wxWindow* child : Named<TablePanel>(panel, "History")->GetScrolledWindow()->GetChildren())
            if (child->GetId() == wxXmlResource::GetXRCID(column))
                cells.push_back(child);
        return cells;
    }
    static std::vector<DatabaseRecord*> Listed(wxWindow* panel)
    {
        const SearchData* search = Named<DBRecordListCtrl>(panel, "Teams")->GetSearchData();
        return search != nullptr ? ItemsOf(search->GetResults()) : std::vector<DatabaseRecord*>();
    }
    static bool Lists(wxWindow* panel, const DatabaseRecord* record)
    {
        const std::vector<DatabaseRecord*> listed = Listed(panel);
        return std::find(listed.begin(), listed.end(), record) != listed.end();
    }
    static void Pick(wxWindow* picker, DatabaseRecord* record)
    {
        DBRecordClientData data;
        data.SetRecord(record);
        static_cast<RecordPicker*>(picker)->SetRecord(record);
        SendControlEvent(picker, RecordPickerChanged, 0, &data);
    }
};

} // namespace

// A competition of a nation plays in the nation's colours: picking a
// nation disables the three colour swatches at once, clearing it enables
// them, and the colours themselves stay as they were.
TEST_F(CompetitionPanelsTest, TheColoursAreEnabledOnlyWithoutANation)
{
    Competition* competition = Competitions().front();
    Nation* nation = static_cast<Nation*>(RecordsOf(Database::Get()->GetNationTable()).front());
    Nation* before = competition->GetNation();
    const ColourPair colours = competition->GetColours();
    auto* panel = Place(new CompetitionDetailsPanel(m_panel));
    panel->SetRecord(competition);
    for (DatabaseRecord* pick : { static_cast<DatabaseRecord*>(nation), static_cast<DatabaseRecord*>(nullptr) }) {
        Pick(Named(panel, "Nation"), pick);
        EXPECT_EQ(competition->GetNation(), pick);
        for (const char* swatch : { "ForegroundColour", "BackgroundColour", "TrimColour" })
            EXPECT_EQ(Named(panel, swatch)->IsThisEnabled(), pick == nullptr) << swatch;
        EXPECT_EQ(competition->GetColours().GetForeground().GetValue(), colours.GetForeground().GetValue());
        EXPECT_EQ(competition->GetColours().GetTrim().GetValue(), colours.GetTrim().GetValue());
    }
    competition->SetNation(before);
    panel->Destroy();
}

// The level is a signed byte: 200 is stored and shown as -56; the squad
// numbers flag stores 1 and 0.
TEST_F(CompetitionPanelsTest, ALevelOf200ShowsAsMinus56AndSquadNumbersStoreOneOrZero)
{
    Competition* competition = Competitions().front();
    const int8_t level = competition->GetCompetitionLevel();
    auto* panel = Place(new CompetitionDetailsPanel(m_panel));
    panel->SetRecord(competition);
    auto* spin = Named<EditorSpinCtrl>(panel, "CompetitionLevel");
    ASSERT_GE(spin->GetMax(), 200);
    spin->SetValue(200);
    SendControlEvent(spin, EditorSpinChanged, 200);
    EXPECT_EQ(competition->GetCompetitionLevel(), -56);
    panel->SetRecord(competition);
    EXPECT_EQ(spin->GetValue(), -56);

    for (int ticked : { 1, 0 }) {
        SendCommand(Named(panel, "UsesSquadNumbers"), wxEVT_CHECKBOX, ticked);
        EXPECT_EQ(competition->GetUsesSquadNumbers(), ticked == 1);
    }
    competition->SetCompetitionLevel(level);
    panel->Destroy();
}

// The history grid: a row per line in the competition's order, every year
// cell ranging from 1800 to 2006; Add adds a line and its row, whose year
// cell shows the year the line holds; a team cell
// changes its own row's line only; ticking rows 0 and 2 and pressing
// Delete deletes both lines and leaves the former row 1 first.
TEST_F(CompetitionPanelsTest, TheHistoryGridAddsEditsAndDeletesLines)
{
    Database* db = Database::Get();
    Competition* competition = Competitions().front();
    const size_t before = competition->GetHistoryCount();
    auto* panel = Place(new CompetitionHistoryPanel(m_panel));
    panel->SetRecord(competition);
    EXPECT_EQ(Named<TablePanel>(panel, "History")->GetRowCount(), static_cast<int>(before));

    for (int i = 0; i < 3; ++i)
        SendControlEvent(Named(panel, "History"), TableRowAdd);
    ASSERT_EQ(competition->GetHistoryCount(), before + 3);
    const std::vector<wxWindow*> years = Cells(panel, "Year");
    ASSERT_EQ(years.size(), before + 3);
    for (wxWindow* cell : years) {
        // A year stored below the range widens it to be shown as stored.
        EXPECT_LE(static_cast<EditorSpinCtrl*>(cell)->GetMin(), 1800);
        EXPECT_EQ(static_cast<EditorSpinCtrl*>(cell)->GetMax(), 2006);
    }
    for (size_t row = before; row < before + 3; ++row)
        EXPECT_EQ(static_cast<EditorSpinCtrl*>(years[row])->GetValue(), competition->GetHistoryAt(row)->GetYear())
            << "row " << row;
    CompetitionHistory* first = competition->GetHistoryAt(before);
    CompetitionHistory* second = competition->GetHistoryAt(before + 1);
    CompetitionHistory* third = competition->GetHistoryAt(before + 2);

    Team* team = static_cast<Team*>(RecordsOf(db->GetTeamTable()).front());
    db->SetModified(false);
    Pick(Cells(panel, "2nd Placed Team")[before + 1], team);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(second->GetSecondPlacedTeam(), team);
    EXPECT_EQ(first->GetSecondPlacedTeam(), nullptr);
    EXPECT_EQ(third->GetSecondPlacedTeam(), nullptr);
    SendControlEvent(Cells(panel, "Year")[before], EditorSpinChanged, 1999);
    EXPECT_EQ(first->GetYear(), 1999);

    for (size_t row : { before, before + 2 })
        Named<wxCheckBox>(panel, wxString::Format("Selected%zu", row).c_str())->SetValue(true);
    SendCommand(Named<TablePanel>(panel, "History")->FindWindow(wxXmlResource::GetXRCID("Delete")), wxEVT_BUTTON);
    ASSERT_EQ(competition->GetHistoryCount(), before + 1);
    EXPECT_EQ(competition->GetHistoryAt(before), second);
    EXPECT_EQ(Named<TablePanel>(panel, "History")->GetRowCount(), static_cast<int>(before + 1));
    competition->DeleteHistory(second);
    panel->Destroy();
}

// Rows are counted at full width: a competition with 300 lines shows 300
// rows.
TEST_F(CompetitionPanelsTest, ThreeHundredLinesShowThreeHundredRows)
{
    Competition* competition = Competitions().front();
    const size_t before = competition->GetHistoryCount();
    std::vector<CompetitionHistory*> added;
    while (competition->GetHistoryCount() < 300)
        added.push_back(competition->AddHistory());
    auto* panel = Place(new CompetitionHistoryPanel(m_panel));
    panel->SetRecord(competition);
    EXPECT_EQ(Named<TablePanel>(panel, "History")->GetRowCount(), 300);
    EXPECT_EQ(Cells(panel, "3rd Placed Team").size(), 300u);
    panel->Destroy();
    for (CompetitionHistory* line : added)
        competition->DeleteHistory(line);
    EXPECT_EQ(competition->GetHistoryCount(), before);
}

// The teams list holds every team whose division the competition is;
// "SwapTeam" waits for a selection. A swap with a team of another
// competition exchanges their divisions and their clubs' nations, and the
// list then holds the incoming team; the search offers club teams only.
TEST_F(CompetitionPanelsTest, SwappingATeamExchangesDivisionsAndNations)
{
    Database* db = Database::Get();
    Competition* home = PlayedIn();
    Competition* away = PlayedIn(home);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr);
    Team* outgoing = TeamsOf(home).front();
    Team* incoming = nullptr;
    for (Team* team : TeamsOf(away))
        if (team->GetOwnerClubNation() != outgoing->GetOwnerClubNation())
            incoming = team;
    ASSERT_NE(incoming, nullptr);
    Nation* outgoingNation = outgoing->GetOwnerClubNation();
    Nation* incomingNation = incoming->GetOwnerClubNation();

    auto* panel = Place(new CompetitionTeamsPanel(m_panel));
    panel->SetRecord(home);
    EXPECT_EQ(Listed(panel).size(), TeamsOf(home).size());
    EXPECT_TRUE(Lists(panel, outgoing));
    auto* list = Named<DBRecordListCtrl>(panel, "Teams");
    EXPECT_FALSE(Named(panel, "SwapTeam")->IsThisEnabled());
    list->SelectRecord(outgoing);
    EXPECT_TRUE(Named(panel, "SwapTeam")->IsThisEnabled());

    const Team* national = nullptr;
    for (DatabaseRecord* record : RecordsOf(db->GetTeamTable()))
        if (static_cast<Team*>(record)->IsNationalTeam())
            national = static_cast<Team*>(record);
    ASSERT_NE(national, nullptr);
    SetRecordSearchRunner([&](wxWindow*, SearchData& search) {
        EXPECT_EQ(search.GetTable(), db->GetTeamTable());
        EXPECT_FALSE(search.GetFixedFilter().Matches(national));
        EXPECT_TRUE(search.GetFixedFilter().Matches(incoming));
        search.SetSelectedRecord(incoming);
        return true;
    });
    db->SetModified(false);
    SendCommand(Named(panel, "SwapTeam"), wxEVT_BUTTON);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(outgoing->GetDivision(), away);
    EXPECT_EQ(incoming->GetDivision(), home);
    EXPECT_EQ(outgoing->GetOwnerClubNation(), incomingNation);
    EXPECT_EQ(incoming->GetOwnerClubNation(), outgoingNation);
    EXPECT_TRUE(Lists(panel, incoming));
    EXPECT_FALSE(Lists(panel, outgoing));
    EXPECT_FALSE(Named(panel, "SwapTeam")->IsThisEnabled());

    // And back again, which the search dialog then offers as it was left.
    list->SelectRecord(incoming);
    SetRecordSearchRunner([&](wxWindow*, SearchData& search) {
        EXPECT_EQ(search.GetSelectedRecord(), incoming);
        search.SetSelectedRecord(outgoing);
        return true;
    });
    SendCommand(Named(panel, "SwapTeam"), wxEVT_BUTTON);
    EXPECT_EQ(outgoing->GetDivision(), home);
    EXPECT_EQ(outgoing->GetOwnerClubNation(), outgoingNation);
    panel->Destroy();
}

// A cancelled search, one confirmed without a team, and a team swapped
// with itself change nothing and leave the database unmodified. A team
// without a division swapped in takes the outgoing team's place, which
// leaves the list.
TEST_F(CompetitionPanelsTest, SwapsThatChangeNothingAndATeamWithoutADivision)
{
    Database* db = Database::Get();
    Competition* home = PlayedIn();
    ASSERT_NE(home, nullptr);
    Team* outgoing = TeamsOf(home).front();
    auto* panel = Place(new CompetitionTeamsPanel(m_panel));
    panel->SetRecord(home);
    auto* list = Named<DBRecordListCtrl>(panel, "Teams");
    const std::function<bool(SearchData&)> answers[] = {
        [](SearchData&) { return false; },
        [](SearchData& search) { search.SetSelectedRecord(nullptr); return true; },
        [&](SearchData& search) { search.SetSelectedRecord(outgoing); return true; },
    };
    for (const auto& answer : answers) {
        list->SelectRecord(outgoing);
        SetRecordSearchRunner([&](wxWindow*, SearchData& search) { return answer(search); });
        db->SetModified(false);
        SendCommand(Named(panel, "SwapTeam"), wxEVT_BUTTON);
        EXPECT_FALSE(db->IsModified());
        EXPECT_EQ(outgoing->GetDivision(), home);
    }

    Team* free = nullptr;
    for (DatabaseRecord* record : RecordsOf(db->GetTeamTable()))
        if (auto* team = static_cast<Team*>(record); team->GetDivision() == nullptr && team->GetClub() != nullptr)
            free = team;
    ASSERT_NE(free, nullptr);
    Nation* nation = outgoing->GetOwnerClubNation();
    Nation* freeNation = free->GetOwnerClubNation();
    list->SelectRecord(outgoing);
    SetRecordSearchRunner([&](wxWindow*, SearchData& search) {
        search.SetSelectedRecord(free);
        return true;
    });
    SendCommand(Named(panel, "SwapTeam"), wxEVT_BUTTON);
    EXPECT_EQ(outgoing->GetDivision(), nullptr);
    EXPECT_EQ(free->GetDivision(), home);
    EXPECT_FALSE(Lists(panel, outgoing));
    EXPECT_TRUE(Lists(panel, free));
    outgoing->SetDivision(home);
    free->SetDivision(nullptr);
    outgoing->SetOwnerClubNation(nation);
    free->SetOwnerClubNation(freeNation);
    panel->Destroy();
}

// The teams list points at the panel's search: when the list control goes
// first, the panel still shows competitions and swaps nothing through it.
TEST_F(CompetitionPanelsTest, TheTeamsListMayGoBeforeThePanel)
{
    Competition* home = PlayedIn();
    ASSERT_NE(home, nullptr);
    auto* panel = Place(new CompetitionTeamsPanel(m_panel));
    panel->SetRecord(home);
    auto* list = Named<DBRecordListCtrl>(panel, "Teams");
    ASSERT_NE(list->GetSearchData(), nullptr);
    list->Destroy();
    panel->SetRecord(Competitions().back());
    panel->SetRecord(home);
    Database::Get()->SetModified(false);
    SendCommand(Named(panel, "SwapTeam"), wxEVT_BUTTON);
    EXPECT_FALSE(Database::Get()->IsModified());
    panel->Destroy();
}
