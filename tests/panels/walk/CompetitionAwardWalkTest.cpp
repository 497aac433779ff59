// Every control of a competition's details and history and of an award's
// details and history against its own field; the competition's colours
// follow its nation.
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/search/BasePropertiedListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchData.h"
#include "gui/GuiTestHelpers.h"
#include "panels/walk/WorldWalkFixture.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "world/Award.h"
#include "world/AwardHistory.h"
#include "world/AwardTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionTable.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

namespace {

namespace T = vex::RecordType;
namespace S = vex::Section;
using Line = AwardHistory;

// LineTarget() serves both award history tests, which reach a line through the same list. The
// other tests build their targets in place or from RecordTarget(), and the colour and swap tests
// drive the controls directly.
class CompetitionAwardWalkTest : public WorldWalkFixture
{
protected:
    // An award history line through the panel: the award shown, the line
    // selected in its list.
    static WalkTarget<Line> LineTarget(DatabaseRecordPanel* panel, Award* award, Line* line)
    {
        // The lambdas copy the pointers and not the objects, so the target may be returned and
        // used many times, but the panel, the award and the line must outlive it.
        WalkTarget<Line> target;
        target.window = panel;
        target.subject = [line] { return line; };
        // Setting the award comes first, since the line can only be selected in the list of the
        // award it belongs to. The place controls carry no line in their names, so the selection
        // decides which line an entry goes to. A failed ASSERT leaves only this lambda.
        target.show = [panel, award, line] {
            panel->SetRecord(award);
            auto* lines = dynamic_cast<BasePropertiedListCtrl*>(FindNamed(panel, "AwardHistoryList"));
            ASSERT_NE(lines, nullptr);
            lines->SelectObject(line);
        };
        // The image covers the bytes of this line alone, so changes elsewhere in the award do not
        // show in it.
        target.image = [line] { return ImageOf(*line); };
        return target;
    }
};

// A row's getter takes nothing but the line, while these fields also need a place. The template
// argument fixes the place at compile time, so &PlacedInfo<1> is an ordinary function that reads
// the second place. Places run from 0 to 2.
template <int Place> WalkValue PlacedInfo(const Line& line) { return line.GetPlacedInfo(Place); }
template <int Place> WalkValue PlacedClub(const Line& line) { return line.GetPlacedClub(Place); }
template <int Place> WalkValue PlacedName(const Line& line) { return line.GetPlacedName(Place); }

} // namespace

TEST_F(CompetitionAwardWalkTest, CompetitionDetails)
{
    Database* db = Database::Get();
    Competition* competition = At<Competition>(db->GetCompetitionTable(), 1);
    ASSERT_NE(competition, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kCompetition, S::kCompetitionDetails);
    ASSERT_NE(panel, nullptr);
    using C = Competition;
    // The continent and nation entered depend on the present ones: a competition with the
    // continent at index 2 gets the one at 3, any other gets 2, and nations 12 and 13 work the
    // same way. Entering the value already held would prove nothing. The squad number flag is
    // negated for that reason too.
    const std::vector<WalkRow<C>> rows = {
        { "Continent", "continent", &C::GetContinent,
            At<Continent>(db->GetContinentTable(),
                competition->GetContinent() == At<Continent>(db->GetContinentTable(), 2) ? 3 : 2) },
        { "Nation", "nation", &C::GetNation,
            At<Nation>(db->GetNationTable(), competition->GetNation() == At<Nation>(db->GetNationTable(), 12) ? 13 : 12) },
        { "Reputation", "reputation", &C::GetReputation, 8765 },
        { "CompetitionLevel", "level", &C::GetCompetitionLevel, -44 },
        { "UsesSquadNumbers", "uses squad numbers", &C::GetUsesSquadNumbers, !competition->GetUsesSquadNumbers() },
    };
    // The names are compared with what the panel shows and are not among the rows entered, so the
    // record must be set before the comparison.
    panel->SetRecord(competition);
    ExpectShown<C>(panel, *competition,
        { { "Name", [](const C& c) { return WalkValue(c.GetCurrentName()); } },
            { "ShortName", [](const C& c) { return WalkValue(c.GetCurrentShortName()); } },
            { "ThreeLetterName", [](const C& c) { return WalkValue(c.GetCurrentThreeLetterName()); } } });
    WalkControls(RecordTarget(panel, competition), rows);
}

// Picking a nation disables the colours at once, clearing it enables them.
TEST_F(CompetitionAwardWalkTest, CompetitionColoursFollowTheNation)
{
    Database* db = Database::Get();
    Competition* competition = At<Competition>(db->GetCompetitionTable(), 1);
    ASSERT_NE(competition, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kCompetition, S::kCompetitionDetails);
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(competition);
    const char* const colours[] = { "ForegroundColour", "BackgroundColour", "TrimColour" };
    // Clearing the nation first gives a known start, whatever nation the fixture gave the
    // competition. The entry is asserted because the colour checks mean nothing if no handler took
    // it.
    ASSERT_TRUE(EnterValue(FindNamed(panel, "Nation"), WalkValue::NoRecord()));
    for (const char* name : colours)
        EXPECT_TRUE(FindNamed(panel, name)->IsEnabled()) << name << " without a nation";
    // The record is not set again after the entry, so the colours can only have been disabled by
    // the handling of the picker's event.
    ASSERT_TRUE(EnterValue(FindNamed(panel, "Nation"), WalkValue(At<Nation>(db->GetNationTable(), 4))));
    for (const char* name : colours)
        EXPECT_FALSE(FindNamed(panel, name)->IsEnabled()) << name << " with a nation";
    // The way back is tested as well, since a panel that disables the colours and leaves them so
    // would pass the step before.
    ASSERT_TRUE(EnterValue(FindNamed(panel, "Nation"), WalkValue::NoRecord()));
    for (const char* name : colours)
        EXPECT_TRUE(FindNamed(panel, name)->IsEnabled()) << name << " with the nation cleared";
}

// Every row of the history grid, its first and third team cells included.
TEST_F(CompetitionAwardWalkTest, CompetitionHistoryRows)
{
    Database* db = Database::Get();
    Competition* competition = At<Competition>(db->GetCompetitionTable(), 1);
    ASSERT_NE(competition, nullptr);
    ASSERT_GE(competition->GetHistoryCount(), 2U) << "the fixture gives the competition two lines";
    DatabaseRecordPanel* panel = PanelOf(T::kCompetition, S::kCompetitionHistory);
    ASSERT_NE(panel, nullptr);
    using H = CompetitionHistory;
    for (size_t i = 0; i < competition->GetHistoryCount(); ++i) {
        SCOPED_TRACE(wxString::Format("line %zu", i).utf8_string());
        H* line = competition->GetHistoryAt(i);
        const std::vector<WalkRow<H>> rows = {
            { "Year", "year", &H::GetYear, 1899 + static_cast<int>(i) },
            { "1st Placed Team", "first placed", &H::GetFirstPlacedTeam, At<Team>(db->GetTeamTable(), 20 + i) },
            { "2nd Placed Team", "second placed", &H::GetSecondPlacedTeam, At<Team>(db->GetTeamTable(), 23 + i) },
            { "3rd Placed Team", "third placed", &H::GetThirdPlacedTeam, At<Team>(db->GetTeamTable(), 26 + i) },
        };
        WalkTarget<H> target;
        target.window = panel;
        target.subject = [line] { return line; };
        // Setting the competition is enough here, with no line to select, because each line has
        // its own cells in the grid.
        target.show = [panel, competition] { panel->SetRecord(competition); };
        target.image = [line] { return ImageOf(*line); };
        // The cell names repeat on every line, so the search by name must also be tied to the
        // line. Without this the first row's cell could be found for every line.
        target.find = [panel, line](const char* name) { return FindInRow(panel, name, line); };
        WalkControls(target, rows);
    }
}

TEST_F(CompetitionAwardWalkTest, AwardDetails)
{
    Database* db = Database::Get();
    Award* award = At<Award>(db->GetAwardTable(), 1);
    ASSERT_NE(award, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kAward, S::kAwardDetails);
    ASSERT_NE(panel, nullptr);
    using A = Award;
    // The two winner reputations differ by only one, 201 and 202, yet that is enough to tell a
    // control that writes the other field from one that writes its own.
    const std::vector<WalkRow<A>> rows = {
        { "Continent", "continent", &A::GetContinent,
            At<Continent>(db->GetContinentTable(), award->GetContinent() == At<Continent>(db->GetContinentTable(), 2) ? 3 : 2) },
        { "Nation", "nation", &A::GetNation, At<Nation>(db->GetNationTable(), 14) },
        { "Competition", "competition", &A::GetCompetition, At<Competition>(db->GetCompetitionTable(), 3) },
        { "Reputation", "reputation", &A::GetReputation, 7654 },
        { "NationalReputation", "national reputation", &A::GetNationalReputation, 6543 },
        { "WinnerHomeReputation", "winner home reputation", &A::GetWinnerHomeReputation, 201 },
        { "WinnerWorldReputation", "winner world reputation", &A::GetWinnerWorldReputation, 202 },
    };
    // Shows the award before its names are compared. They are checked as shown and not entered by
    // the walk.
    panel->SetRecord(award);
    ExpectShown<A>(panel, *award,
        { { "Name", [](const A& a) { return WalkValue(a.GetCurrentName()); } },
            { "ShortName", [](const A& a) { return WalkValue(a.GetCurrentShortName()); } } });
    WalkControls(RecordTarget(panel, award), rows);
}

// Every line's year, values and clubs of the three places; the names of
// places without a person (a linked person's name is the person's).
TEST_F(CompetitionAwardWalkTest, AwardHistoryLines)
{
    Database* db = Database::Get();
    Award* award = At<Award>(db->GetAwardTable(), 1);
    ASSERT_NE(award, nullptr);
    ASSERT_GE(award->GetHistoryCount(), 2U) << "the fixture gives the award two lines";
    DatabaseRecordPanel* panel = PanelOf(T::kAward, S::kAwardHistory);
    ASSERT_NE(panel, nullptr);
    for (size_t i = 0; i < award->GetHistoryCount(); ++i) {
        SCOPED_TRACE(wxString::Format("line %zu", i).utf8_string());
        Line* line = award->GetHistoryAt(i);
        // The vector is not const because name rows may be added below. The values and clubs
        // differ by place, such as -301, -302 and -303, so an entry that reaches the wrong place
        // can be recognised.
        std::vector<WalkRow<Line>> rows = {
            { "Year", "year", &Line::GetYear, 1977 + static_cast<int>(i) },
            { "FirstPlacedInfo", "first value", &PlacedInfo<0>, -301 },
            { "FirstPlacedClub", "first club", &PlacedClub<0>, At<Club>(db->GetClubTable(), 10) },
            { "SecondPlacedInfo", "second value", &PlacedInfo<1>, -302 },
            { "SecondPlacedClub", "second club", &PlacedClub<1>, At<Club>(db->GetClubTable(), 11) },
            { "ThirdPlacedInfo", "third value", &PlacedInfo<2>, -303 },
            { "ThirdPlacedClub", "third club", &PlacedClub<2>, At<Club>(db->GetClubTable(), 12) },
        };
        // Whether a place has a person is looked up before the walk starts, separately for each
        // place, so a line with a person only in first place still has its second and third names
        // walked.
        if (line->GetPlaced(0) == nullptr)
            rows.push_back({ "FirstPlacedName", "first name", &PlacedName<0>, "Walked First Winner" });
        if (line->GetPlaced(1) == nullptr)
            rows.push_back({ "SecondPlacedName", "second name", &PlacedName<1>, "Walked Second Winner" });
        if (line->GetPlaced(2) == nullptr)
            rows.push_back({ "ThirdPlacedName", "third name", &PlacedName<2>, "Walked Third Winner" });
        WalkControls(LineTarget(panel, award, line), rows);
    }
}

// Picking a person for a place links that place alone and shows the
// person's name there; the other places keep theirs.
TEST_F(CompetitionAwardWalkTest, AwardHistoryPlacesPicked)
{
    Database* db = Database::Get();
    Award* award = At<Award>(db->GetAwardTable(), 1);
    ASSERT_NE(award, nullptr);
    ASSERT_GE(award->GetHistoryCount(), 1U);
    Line* line = award->GetHistoryAt(0);
    DatabaseRecordPanel* panel = PanelOf(T::kAward, S::kAwardHistory);
    ASSERT_NE(panel, nullptr);
    const WalkTarget<Line> target = LineTarget(panel, award, line);
    const char* const pickers[] = { "FirstPlaced", "SecondPlaced", "ThirdPlaced" };
    for (int place = 0; place < 3; ++place) {
        SCOPED_TRACE(pickers[place]);
        target.show();
        // The places get persons 30, 31 and 32, so no two picks are the same record.
        auto* person = At<Person>(db->GetPersonTable(), 30 + static_cast<size_t>(place));
        ASSERT_NE(person, nullptr);
        // If the place already held this person, the pick would change nothing and the checks
        // below would pass without a working handler.
        ASSERT_NE(line->GetPlaced(place), person);
        // Taken anew on each pass, just before the pick, so it includes the earlier picks: when
        // the second place is picked, others[0] is already person 30 and has to stay so.
        Person* others[3] = { line->GetPlaced(0), line->GetPlaced(1), line->GetPlaced(2) };
        ASSERT_TRUE(EnterValue(FindNamed(panel, pickers[place]), WalkValue(person)));
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(line->GetPlaced(other), other == place ? person : others[other]) << "place " << other;
        // Shows the line again from the award. EnterValue() has itself put the person in the
        // picker, so only a fresh display proves that the panel reads the stored link.
        target.show();
        EXPECT_EQ(ShownValue(FindNamed(panel, pickers[place]), WalkValue::kRecord), WalkValue(person));
    }
}

namespace {

// Scans the whole team table on each call and keeps its order, so a call after a swap sees the new
// divisions. The dynamic_cast passes over null records and records that are not teams. Divisions
// are compared by pointer.
std::vector<Team*> TeamsIn(const Competition* division)
{
    std::vector<Team*> teams;
    const BaseDatabaseTable* table = Database::Get()->GetTeamTable();
    for (uint32_t i = 0; i < table->GetCount(); ++i)
        if (auto* team = dynamic_cast<Team*>(table->GetRecord(static_cast<int32_t>(i))))
            if (team->GetDivision() == division)
                teams.push_back(team);
    return teams;
}

} // namespace

// The list shows the teams whose division is the competition; swapping one
// with a team the user picks exchanges their divisions, and the list
// shows the incoming team instead.
TEST_F(CompetitionAwardWalkTest, CompetitionTeamsAndTheirSwap)
{
    Database* db = Database::Get();
    Competition* competition = nullptr;
    Team* incoming = nullptr;
    // Looks for a competition with teams together with a team from another division. Once a team
    // is found both loops stop before competition is assigned again, so the two belong together.
    // If none is found for one competition, the next is tried.
    for (uint32_t i = 0; i < db->GetCompetitionTable()->GetCount() && incoming == nullptr; ++i) {
        competition = At<Competition>(db->GetCompetitionTable(), i);
        if (TeamsIn(competition).empty())
            continue;
        for (uint32_t k = 0; k < db->GetTeamTable()->GetCount() && incoming == nullptr; ++k) {
            auto* team = At<Team>(db->GetTeamTable(), k);
            // A team without a division has nothing to exchange, and one without a club is passed
            // over too.
            if (team->GetDivision() != nullptr && team->GetDivision() != competition && team->GetClub() != nullptr)
                incoming = team;
        }
    }
    ASSERT_NE(incoming, nullptr) << "the fixture has no two divisions";
    DatabaseRecordPanel* panel = PanelOf(T::kCompetition, S::kCompetitionTeams);
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(competition);
    auto* list = dynamic_cast<BasePropertiedListCtrl*>(FindNamed(panel, "Teams"));
    ASSERT_NE(list, nullptr);
    const std::vector<Team*> before = TeamsIn(competition);
    // The equal count rules out extra rows, and the loop after it rules out missing ones.
    EXPECT_EQ(static_cast<size_t>(list->GetItemCount()), before.size());
    for (Team* team : before)
        EXPECT_GE(list->FindObjectRow(team), 0) << "a team of the division is not listed";

    // There is a first team, because the search above skips competitions without any.
    Team* outgoing = before.front();
    // Read before the swap, since afterwards the incoming team holds the other division.
    Competition* otherDivision = incoming->GetDivision();
    ASSERT_GE(list->SelectObject(outgoing), 0);
    // Stands in for the user's search: it hands over the incoming team and returns true, as if the
    // choice had been confirmed, so no dialog waits for input.
    SetRecordSearchRunner([incoming](wxWindow*, SearchData& search) {
        search.SetSelectedRecord(incoming);
        return true;
    });
    const bool sent = SendCommand(FindNamed(panel, "SwapTeam"), wxEVT_BUTTON);
    // The runner is taken away before the result is asserted. A failing ASSERT leaves the test at
    // once, and the runner would otherwise stay in place for later tests.
    SetRecordSearchRunner(nullptr);
    ASSERT_TRUE(sent);
    EXPECT_EQ(outgoing->GetDivision(), otherDivision);
    EXPECT_EQ(incoming->GetDivision(), competition);
    EXPECT_TRUE(db->IsModified());
    EXPECT_LT(list->FindObjectRow(outgoing), 0) << "the outgoing team is still listed";
    EXPECT_GE(list->FindObjectRow(incoming), 0) << "the incoming team is not listed";
}
