// The people of a club and of a team: the pickers and lists of the staff
// panels, each added to and removed from the user's way, and the team's
// own details.
#include "core/DBRecordArray.h"
#include "core/SectionCodes.h"
#include "panels/walk/ClubWalkFixture.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"

#include <algorithm>

namespace {

using Records = std::vector<DatabaseRecord*>;

// Copies the array into a vector, which can be compared with == and edited. The order is kept and
// the records are borrowed.
Records Listed(const DBRecordArray& array)
{
    Records records;
    for (size_t i = 0; i < array.GetCount(); ++i)
        records.push_back(array.GetAt(i));
    return records;
}

// Turns a getter that fills an array into a function that returns a list, the form the rows need.
// The member pointer is captured by value, so the result can outlive this call, and Owner is
// deduced from it, so the same helper serves Team and Club.
template <class Owner> auto ListOf(void (Owner::*get)(DBRecordArray&) const)
{
    return [get](const Owner& owner) {
        DBRecordArray array;
        (owner.*get)(array);
        return Listed(array);
    };
}

// Does the same for Team::GetPlayers but calls it directly, so that the member need not have the
// exact signature ListOf takes.
auto TeamPlayers()
{
    return [](const Team& team) {
        DBRecordArray array;
        team.GetPlayers(array);
        return Listed(array);
    };
}

class ClubStaffWalkTest : public ClubWalkFixture
{
protected:
    // People of the database the club does not hold, who may take the
    // part: players or non-players.
    std::vector<ActualPerson*> Outsiders(bool players) const
    {
        // The persons come in table order, each at most once, so different indexes into the result
        // are different people.
        std::vector<ActualPerson*> found;
        const PersonTable* table = Database::Get()->GetPersonTable();
        for (uint32_t i = 0; i < table->GetCount(); ++i) {
            auto* person = dynamic_cast<ActualPerson*>(table->GetRecord(static_cast<int32_t>(i)));
            if (person == nullptr || person->GetPersonType() != (players ? ActualPerson::kPlayer : ActualPerson::kNonPlayer))
                continue;
            // The type alone is not enough: the person must also have the player or non-player
            // data that goes with it.
            if (players ? person->GetPlayer() == nullptr : person->GetNonPlayer() == nullptr)
                continue;
            // People under contract to any team of this club are left out, as they may already be
            // in its lists. Those without a contract or with another club stay in.
            if (person->GetContractedTeam() != nullptr && person->GetContractedTeam()->GetClub() == m_club)
                continue;
            found.push_back(person);
        }
        return found;
    }
    // The list with its first entry taken out and the person put in.
    static Records Changed(Records records, DatabaseRecord* added)
    {
        // The records are passed by value, so the caller's list is untouched. A, B, C with D added
        // becomes B, C, D; an empty list becomes just D.
        if (!records.empty())
            records.erase(records.begin());
        records.push_back(added);
        return records;
    }
};

} // namespace

// The team's own details and its club's crowds, for a team of a type.
TEST_F(ClubStaffWalkTest, TeamDetails)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kTeam, vex::Section::kTeamDetails);
    ASSERT_NE(panel, nullptr);
    Team* team = m_club->GetMainTeam();
    // These starting values differ from the ones entered below (3 and 11, 5900 and 6300, 6 and 9),
    // so each entry is a change.
    team->SetTeamType(3);
    team->SetReputation(5900);
    team->SetLastPosition(6);
    const auto competition = [](size_t i) { return At<Competition>(Database::Get()->GetCompetitionTable(), i); };
    const auto stadium = [](size_t i) { return At<Stadium>(Database::Get()->GetStadiumTable(), i); };
    using T = Team;
    // The three attendances are read through the team's club, because the panel shows them for a
    // team but the club holds them.
    const std::vector<WalkRow<T>> rows = {
        { "TeamType", "team type", &T::GetTeamType, 11 },
        { "Reputation", "reputation", &T::GetReputation, 6300 },
        { "Division", "division", &T::GetDivision, competition(4) },
        { "LastDivision", "last division", &T::GetLastDivision, competition(4) },
        { "LastPosition", "last position", &T::GetLastPosition, 9 },
        { "NextDivision", "next division", &T::GetNextDivision, competition(4) },
        { "Stadium", "stadium", &T::GetStadium, stadium(9) },
        { "Attendance", "club's attendance", [](const T& t) { return t.GetClub()->GetAttendance(); }, 23000 },
        { "MinimumAttendance", "club's minimum attendance",
            [](const T& t) { return t.GetClub()->GetMinimumAttendance(); }, 9000 },
        { "MaximumAttendance", "club's maximum attendance",
            [](const T& t) { return t.GetClub()->GetMaximumAttendance(); }, 34000 },
    };
    WalkTarget<T> target;
    target.window = panel;
    target.subject = [team] { return team; };
    target.show = [panel, team] { panel->SetRecord(team); };
    WalkControls(target, rows);
}

// The team's manager, coaches and players: one taken out of each list and
// one put in, through the lists' buttons.
TEST_F(ClubStaffWalkTest, TeamStaff)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kTeam, vex::Section::kTeamStaffAndPlayers);
    ASSERT_NE(panel, nullptr);
    Team* team = m_club->GetMainTeam();
    const std::vector<ActualPerson*> staff = Outsiders(false);
    const std::vector<ActualPerson*> players = Outsiders(true);
    ASSERT_GE(staff.size(), 3U);
    ASSERT_GE(players.size(), 2U);
    // One person is put into each part directly, so that every list has an entry to take out.
    team->SetManager(staff[0]);
    team->AddCoach(staff[1]);
    team->AddPlayer(players[0]);
    // Filling the team must not count as a change made through the panel, so the flag is cleared
    // only after the last of it.
    Database::Get()->SetModified(false);
    using T = Team;
    // Read after the filling, so that the expected lists are worked out from what the panel will
    // show at first.
    DBRecordArray coaches;
    team->GetCoaches(coaches);
    DBRecordArray listed;
    team->GetPlayers(listed);
    const std::vector<WalkRow<T>> rows = {
        { "Manager", "manager", &T::GetManager, staff[2] },
        { "Coaches", "coaches", ListOf(&T::GetCoaches), Changed(Listed(coaches), staff[2]) },
        { "Players", "players", TeamPlayers(), Changed(Listed(listed), players[1]) },
    };
    WalkTarget<T> target;
    target.window = panel;
    target.subject = [team] { return team; };
    target.show = [panel, team] { panel->SetRecord(team); };
    WalkControls(target, rows);
}

// The club's chairman, board, manager, coaches, scouts, physios and
// players.
TEST_F(ClubStaffWalkTest, ClubStaffAndPlayers)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubStaffAndPlayers);
    ASSERT_NE(panel, nullptr);
    const std::vector<ActualPerson*> staff = Outsiders(false);
    const std::vector<ActualPerson*> players = Outsiders(true);
    // Six people are placed beforehand (0 to 5) and six others are entered by the rows (6 to 11),
    // so nobody takes two parts.
    ASSERT_GE(staff.size(), 12U);
    ASSERT_GE(players.size(), 2U);
    Club* club = m_club;
    club->SetChairman(staff[0]);
    club->SetManager(staff[1]);
    club->AddBoardMember(staff[2]);
    club->AddCoach(staff[3]);
    club->AddScout(staff[4]);
    club->AddPhysio(staff[5]);
    club->AddPlayer(players[0]);
    Database::Get()->SetModified(false);
    // Reads a list of the club as it stands at the call. The rows are built after the filling, so
    // the lists already hold the people added above.
    const auto now = [club](void (Club::*get)(DBRecordArray&) const) { return ListOf(get)(*club); };
    using C = Club;
    const std::vector<WalkRow<C>> rows = {
        { "Chairman", "chairman", &C::GetChairman, staff[6] },
        { "BoardMembers", "board members", ListOf(&C::GetBoardMembers), Changed(now(&C::GetBoardMembers), staff[7]) },
        { "Manager", "manager", &C::GetManager, staff[8] },
        { "Coaches", "coaches", ListOf(&C::GetCoaches), Changed(now(&C::GetCoaches), staff[9]) },
        { "Scouts", "scouts", ListOf(&C::GetScouts), Changed(now(&C::GetScouts), staff[10]) },
        { "Physios", "physios", ListOf(&C::GetPhysios), Changed(now(&C::GetPhysios), staff[11]) },
        { "Players", "players", ListOf(&C::GetPlayers), Changed(now(&C::GetPlayers), players[1]) },
    };
    WalkTarget<C> target;
    target.window = panel;
    target.subject = [club] { return club; };
    target.show = [panel, club] { panel->SetRecord(club); };
    WalkControls(target, rows);
}
