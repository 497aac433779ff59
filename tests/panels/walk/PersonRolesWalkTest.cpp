// Every control of the player, non-player and official data panels against
// its own field, with the grids of injuries and bans row by row.
#include "core/DBRecordArray.h"
#include "core/SectionCodes.h"
#include "panels/walk/PeopleWalkFixture.h"
#include "people/NonPlayer.h"
#include "people/Official.h"
#include "people/Player.h"
#include "people/StartingInjury.h"
#include "world/Ban.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"

#include <wx/checkbox.h>

namespace {

using P = ActualPerson;

// Adds nothing to the fixture; the separate class gives these tests a suite name of their own in
// GoogleTest.
class PersonRolesWalkTest : public PeopleWalkFixture
{
};

// The getter is passed as a pointer to member, so one helper serves both the referee and the
// assistant list, whose getters share this signature. The result is a vector of record pointers in
// the order of the array, and an empty list gives an empty vector.
std::vector<DatabaseRecord*> Listed(void (Official::*list)(DBRecordArray&) const, const Official& official)
{
    // The getter fills an array handed to it and returns nothing, so the array has to exist before
    // the call.
    DBRecordArray records;
    (official.*list)(records);
    std::vector<DatabaseRecord*> listed;
    for (size_t i = 0; i < records.GetCount(); ++i)
        listed.push_back(records.GetAt(i));
    return listed;
}

// A row per rating of a group the fixture numbers from 1: 20 is held by
// none of them.
#define VEX_RATING(Part, Name) { #Name, #Name, &Part::Get##Name, 20 }

} // namespace

// The ratings, group by group as the panel shows them, of a player and of
// a player who is also staff.
TEST_F(PersonRolesWalkTest, PlayerRatings)
{
    // The panel is fetched once and serves both passes of the loop, so the second person is walked
    // on a panel that has already shown the first.
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonPlayerData);
    ASSERT_NE(panel, nullptr);
    // Both types carry a Player part, and each pass finds its own person. A failed ASSERT returns
    // from the whole test, so a missing plain player also leaves the combined type unwalked.
    for (uint8_t type : { P::kPlayer, P::kPlayerNonPlayer }) {
        SCOPED_TRACE(wxString::Format("person type %d", type).utf8_string());
        P* person = FirstWith(OfType(type));
        ASSERT_NE(person, nullptr);
        // The panel edits a person, while the getters in the rows below belong to its Player part.
        // The target joins the two: the person is what is shown, and GetPlayer leads to the object
        // the fields are read from.
        const WalkTarget<Player> target = PartTarget(panel, person, &P::GetPlayer);
        // Seven different numbers, so a control wired to a neighbour's field is noticed. If the
        // home box wrote to the current reputation, entering 3700 would leave GetHomeReputation at
        // its old value.
        WalkControls<Player>(target,
            {
                { "PlayingCurrentReputation", "current reputation", &Player::GetCurrentReputation, 4300 },
                { "PlayingHomeReputation", "home reputation", &Player::GetHomeReputation, 3700 },
                { "PlayingWorldReputation", "world reputation", &Player::GetWorldReputation, 2500 },
                { "PlayingCurrentAbility", "current ability", &Player::GetCurrentAbility, 120 },
                { "PlayingPotentialAbility", "potential ability", &Player::GetPotentialAbility, 190 },
                { "Height", "height", &Player::GetHeight, 176 },
                { "Weight", "weight", &Player::GetWeight, 71 },
            });
        // VEX_RATING(Player, Sweeper) becomes { "Sweeper", "Sweeper", &Player::GetSweeper, 20 },
        // so the control in the panel must be spelt exactly like the getter without its Get.
        // Renaming either one alone breaks the row.
        WalkControls<Player>(target,
            {
                VEX_RATING(Player, Goalkeeper), VEX_RATING(Player, Sweeper), VEX_RATING(Player, FreeRole),
                VEX_RATING(Player, DefenderLeftSide), VEX_RATING(Player, DefenderCentral),
                VEX_RATING(Player, DefenderRightSide), VEX_RATING(Player, DefensiveMidfielderCentral),
                VEX_RATING(Player, MidfielderLeftSide), VEX_RATING(Player, MidfielderCentral),
                VEX_RATING(Player, MidfielderRightSide), VEX_RATING(Player, AttackingMidfielderLeftSide),
                VEX_RATING(Player, AttackingMidfielderCentral), VEX_RATING(Player, AttackingMidfielderRightSide),
                VEX_RATING(Player, AttackerCentral), VEX_RATING(Player, WingBackLeftSide),
                VEX_RATING(Player, WingBackRightSide),
            });
        // Numbering starts from 1 in each group, so rows of two groups put into one call would
        // begin with equal values. Keep the groups in separate calls.
        WalkControls<Player>(target,
            {
                VEX_RATING(Player, Crossing), VEX_RATING(Player, Dribbling), VEX_RATING(Player, Finishing),
                VEX_RATING(Player, Heading), VEX_RATING(Player, LongShots), VEX_RATING(Player, Marking),
                VEX_RATING(Player, Passing), VEX_RATING(Player, Penalties), VEX_RATING(Player, Tackling),
                VEX_RATING(Player, FirstTouch), VEX_RATING(Player, Technique), VEX_RATING(Player, Corners),
                VEX_RATING(Player, FreeKicks), VEX_RATING(Player, LongThrows), VEX_RATING(Player, LeftFoot),
                VEX_RATING(Player, RightFoot),
            });
        WalkControls<Player>(target,
            {
                VEX_RATING(Player, Handling), VEX_RATING(Player, AerialAbility), VEX_RATING(Player, CommandOfArea),
                VEX_RATING(Player, Communication), VEX_RATING(Player, Kicking), VEX_RATING(Player, Throwing),
                VEX_RATING(Player, OneOnOnes), VEX_RATING(Player, Reflexes), VEX_RATING(Player, RushingOut),
                VEX_RATING(Player, TendencyToPunchBall), VEX_RATING(Player, Eccentricity),
            });
        // Seventeen rows, as many as the largest group here has. Numbered from 1 they end at 17,
        // which leaves 20 free; a group grown to twenty rows would hold 20 itself, and entering it
        // there would change nothing.
        WalkControls<Player>(target,
            {
                VEX_RATING(Player, Anticipation), VEX_RATING(Player, Decisions), VEX_RATING(Player, Positioning),
                VEX_RATING(Player, Movement), VEX_RATING(Player, Vision), VEX_RATING(Player, Flair),
                VEX_RATING(Player, Teamwork), VEX_RATING(Player, WorkRate), VEX_RATING(Player, Leadership),
                VEX_RATING(Player, Bravery), VEX_RATING(Player, Consistency), VEX_RATING(Player, Aggression),
                VEX_RATING(Player, Dirtiness), VEX_RATING(Player, ImportantMatches), VEX_RATING(Player, Composure),
                VEX_RATING(Player, Concentration), VEX_RATING(Player, Versatility),
            });
        WalkControls<Player>(target,
            {
                VEX_RATING(Player, Acceleration), VEX_RATING(Player, Strength), VEX_RATING(Player, Stamina),
                VEX_RATING(Player, Pace), VEX_RATING(Player, Jumping), VEX_RATING(Player, Balance),
                VEX_RATING(Player, Agility), VEX_RATING(Player, NaturalFitness), VEX_RATING(Player, InjuryProneness),
            });
        // The retirement date is a field of the person and not of the Player part, so it needs a
        // target and a getter of ActualPerson.
        WalkControls<P>(PersonTarget(panel, person),
            { { "RetirementDate", "retirement date", &P::GetRetirementDate, Day(90, 2016) } });
    }
}

// The second row of each grid (the first could hide a grid whose cells all
// edit the first row).
TEST_F(PersonRolesWalkTest, InjuryAndBanRows)
{
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonPlayerData);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith(OfType(P::kPlayer));
    ASSERT_NE(person, nullptr);
    // Index 1 is read from both lists below, so each needs at least two entries. With fewer the
    // test stops here, before any cell is touched.
    ASSERT_GE(person->GetStartingInjuryCount(), 2);
    ASSERT_GE(person->GetBanCount(), 2);
    using I = StartingInjury;
    // Rows of a grid repeat the same cell names, so the name alone does not pick a cell. The
    // injury goes into the row target next to the person shown, to say which row is meant.
    StartingInjury* injury = person->GetStartingInjuryAt(1);
    // The two flags are entered as the opposite of what the injury holds, which makes them a
    // change whatever the fixture contains. Start and end get different days, 33 and 66, so
    // swapped date columns show up, and the severity of -12 checks that the sign survives the way
    // from cell to field.
    WalkControls<I>(RowTarget(panel, person, injury),
        {
            { "Injury", "injury", &I::GetInjury, At<Injury>(Database::Get()->GetInjuryTable(), 5) },
            { "InjuryStartDate", "start date", &I::GetStartDate, Day(33, 2009) },
            { "InjuryEndDate", "end date", &I::GetEndDate, Day(66, 2009) },
            { "InjuryFuture", "future", &I::IsFuture, !injury->IsFuture() },
            { "InjuryPermanent", "permanent", &I::IsPermanent, !injury->IsPermanent() },
            { "InjurySeverity", "severity", &I::GetSeverity, -12 },
        });
    // The same pattern on the other grid: the person stays the record shown, and the ban selects
    // the row and supplies the fields.
    Ban* ban = person->GetBanAt(1);
    WalkControls<Ban>(RowTarget(panel, person, ban),
        {
            { "BanType", "ban type", &Ban::GetBanType, 1 },
            { "BanEndDate", "end date", &Ban::GetEndDate, Day(10, 2010) },
            { "BanNumberMatches", "number of matches", &Ban::GetNumberOfMatches, 11 },
        });
}

// Each preferred move's box against its own bit of the player's set.
TEST_F(PersonRolesWalkTest, PreferredMoves)
{
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonPlayerData);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith(OfType(P::kPlayer));
    ASSERT_NE(person, nullptr);
    Player* player = person->GetPlayer();
    // The boxes are looked up in the panel below and their state compared with the player, so the
    // person has to be shown first.
    panel->SetRecord(person);
    // Counts the boxes found, because a loop that skipped every move would otherwise pass without
    // checking anything.
    int boxes = 0;
    for (int move = 0; move < 48; ++move) {
        SCOPED_TRACE(wxString::Format("move %d", move).utf8_string());
        // A lookup run again at each use, so no box pointer is kept across the SetRecord call
        // further down. The boxes share the name "PreferredMove" and are told apart by their
        // client data. The result is null when no cell matches or the match is not a check box.
        const auto find = [panel, move] {
            return dynamic_cast<wxCheckBox*>(FindCell(panel, "PreferredMove", [move](const wxClientData* data) {
                // The box carries its move number, whatever its width.
                const auto* narrow = TemplateClientData<uint8_t>::Find(data);
                // Find gives null when the data is not of the width asked for, so each pointer is
                // tested before it is read.
                const auto* wide = TemplateClientData<int32_t>::Find(data);
                return (narrow != nullptr && *narrow == move) || (wide != nullptr && *wide == move);
            }));
        };
        // A number without a box is passed over and not counted; the total is judged after the
        // loop.
        if (find() == nullptr)
            continue;
        ++boxes;
        // Both values are taken before the click, as the baseline for the bit comparison and for
        // the way back.
        const uint64_t before = player->GetPreferredMoves();
        const bool had = player->HasPreferredMove(move);
        EXPECT_EQ(find()->GetValue(), had);
        // Entering the opposite state makes this a real change in either case: a set move is
        // cleared, a clear one set.
        ASSERT_TRUE(EnterValue(find(), !had));
        // The exclusive or flips one bit and keeps the rest. With 5 before, move 3 expects 5 ^ 8 =
        // 13 and move 2 expects 5 ^ 4 = 1. The shifted 1 must be 64 bits wide, since moves run up
        // to 47 and a 32-bit shift by that much is undefined.
        EXPECT_EQ(player->GetPreferredMoves(), before ^ (uint64_t { 1 } << move)) << "its bit and no other";
        // Showing the person again fills the box from the stored set, so the next check covers
        // loading and not merely the state left by the click.
        panel->SetRecord(person);
        EXPECT_EQ(find()->GetValue(), !had);
        // Covers the opposite direction of the toggle and restores the set, so the next move
        // starts from the same value as this one.
        ASSERT_TRUE(EnterValue(find(), had));
        EXPECT_EQ(player->GetPreferredMoves(), before);
    }
    // At least 21 moves must have had a box.
    EXPECT_GT(boxes, 20);
}

// The staff ratings and formations of a non-player and of a player who is
// also staff; the confidences of a manager.
TEST_F(PersonRolesWalkTest, NonPlayerData)
{
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonNonPlayerData);
    ASSERT_NE(panel, nullptr);
    using N = NonPlayer;
    // As with the player panel, two person types reach the same kind of part, and each must show
    // and edit it.
    for (uint8_t type : { P::kNonPlayer, P::kPlayerNonPlayer }) {
        SCOPED_TRACE(wxString::Format("person type %d", type).utf8_string());
        P* person = FirstWith(OfType(type));
        ASSERT_NE(person, nullptr);
        const WalkTarget<N> target = PartTarget(panel, person, &P::GetNonPlayer);
        // The four formations get 5, 9, 13 and 17, so that two formation controls exchanged with
        // each other cannot both read back what was entered.
        WalkControls<N>(target,
            {
                { "NonPlayingCurrentReputation", "current reputation", &N::GetCurrentReputation, 5300 },
                { "NonPlayingHomeReputation", "home reputation", &N::GetHomeReputation, 4600 },
                { "NonPlayingWorldReputation", "world reputation", &N::GetWorldReputation, 3100 },
                { "NonPlayingCurrentAbility", "current ability", &N::GetCurrentAbility, 110 },
                { "NonPlayingPotentialAbility", "potential ability", &N::GetPotentialAbility, 180 },
                { "PreferredFormation", "preferred formation", &N::GetPreferredFormation, 5 },
                { "SecondPreferredFormation", "second preferred formation", &N::GetSecondPreferredFormation, 9 },
                { "DefensiveFormation", "defensive formation", &N::GetDefensiveFormation, 13 },
                { "AttackingFormation", "attacking formation", &N::GetAttackingFormation, 17 },
            });
        WalkControls<N>(target,
            {
                VEX_RATING(N, CoachingAttacking), VEX_RATING(N, CoachingDefending), VEX_RATING(N, CoachingFitness),
                VEX_RATING(N, CoachingGoalkeepers), VEX_RATING(N, CoachingMental), VEX_RATING(N, CoachingTactical),
                VEX_RATING(N, CoachingTechnique), VEX_RATING(N, Physiotherapy), VEX_RATING(N, Youngsters),
            });
        WalkControls<N>(target,
            {
                VEX_RATING(N, Judgement), VEX_RATING(N, JudgingPotential), VEX_RATING(N, ManHandling),
                VEX_RATING(N, Motivating), VEX_RATING(N, Discipline), VEX_RATING(N, Business),
                VEX_RATING(N, Interference), VEX_RATING(N, Patience), VEX_RATING(N, Resources),
                VEX_RATING(N, BuyingPlayers), VEX_RATING(N, MindGames),
            });
        // Marking is written out in full because its control is called "NonPlayerMarking" while
        // the getter is GetMarking. The macro would look for a control named "Marking".
        WalkControls<N>(target,
            {
                VEX_RATING(N, Tactics), VEX_RATING(N, Attacking), VEX_RATING(N, Directness), VEX_RATING(N, FreeRoles),
                { "NonPlayerMarking", "marking", &N::GetMarking, 20 }, VEX_RATING(N, Offside),
                VEX_RATING(N, Pressing), VEX_RATING(N, SittingBack), VEX_RATING(N, UseOfPlayMaker),
                VEX_RATING(N, UseOfSubs), VEX_RATING(N, Depth), VEX_RATING(N, Flamboyancy),
                VEX_RATING(N, Flexibility), VEX_RATING(N, HardnessOfTraining), VEX_RATING(N, SquadRotation),
                VEX_RATING(N, Tempo), VEX_RATING(N, Width),
            });
    }

    // The confidences need someone with a contracted team, which the people found in the loop may
    // lack, so another person is searched for.
    P* manager = FirstWith([](const P& p) { return p.IsNonPlayer(true) && p.GetContractedTeam() != nullptr; });
    ASSERT_NE(manager, nullptr);
    // The job is set before the panel shows the person, so that the panel sees it when it decides
    // whether the confidence tab is enabled. It is read back first, because the checks below mean
    // nothing if the value was not taken.
    manager->SetClubJob(16);
    ASSERT_EQ(manager->GetClubJob(), 16);
    panel->SetRecord(manager);
    EXPECT_TRUE(FindNamed(panel, "ConfidenceTab")->IsEnabled());
    // Confidences are stored on the person, so this walk uses the person as its subject and not
    // the NonPlayer part.
    WalkControls<P>(PersonTarget(panel, manager),
        {
            { "BoardConfidence", "board confidence", &P::GetBoardConfidence, 350 },
            { "FanConfidence", "fans' confidence", &P::GetFanConfidence, 500 },
        });
}

// Every field of an official's data, both competition lists added to and
// taken from.
TEST_F(PersonRolesWalkTest, OfficialData)
{
    DatabaseRecordPanel* panel = PanelOf(vex::Section::kPersonOfficialData);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith(OfType(P::kOfficial));
    ASSERT_NE(person, nullptr);
    const Official& official = *person->GetOfficial();
    const CompetitionTable* competitions = Database::Get()->GetCompetitionTable();
    // The rows compare plain values, and the official hands out its lists by filling an array.
    // These two wrappers turn each list into a vector, so a list can stand in a row like a number
    // or a flag.
    const auto referee = [](const Official& o) { return Listed(&Official::GetRefereeCompetitions, o); };
    const auto assistant = [](const Official& o) { return Listed(&Official::GetAssistantCompetitions, o); };
    // The list as it stands plus competition 4: the walk enters a complete new list, not a single
    // addition. It is built before the walk, while the official still holds its first values.
    std::vector<DatabaseRecord*> moreRefereed = referee(official);
    moreRefereed.push_back(At<Competition>(competitions, 4));
    std::vector<DatabaseRecord*> fewerAssisted; // the one listed taken away
    using O = Official;
    // The flags are negated from the official's present state, and the ratings use 20 as in the
    // other panels. The two list rows cover both directions: the referee list grows by one and the
    // assistant list is entered as empty.
    WalkControls<O>(PartTarget(panel, person, &P::GetOfficial),
        {
            { "OfficialCurrentAbility", "current ability", &O::GetCurrentAbility, 100 },
            { "OfficialPotentialAbility", "potential ability", &O::GetPotentialAbility, 170 },
            { "OfficialReputation", "reputation", &O::GetReputation, 2400 },
            { "OfficialAllowingFlow", "allowing flow", &O::GetAllowingFlow, 20 },
            { "OfficialDiscipline", "discipline", &O::GetDiscipline, 20 },
            { "OfficialImportantMatches", "important matches", &O::GetImportantMatches, 20 },
            { "OfficialPressure", "pressure", &O::GetPressure, 20 },
            { "OfficialRefereeing", "refereeing", &O::GetRefereeing, 20 },
            { "OfficialRunningLine", "running line", &O::GetRunningLine, 20 },
            { "OfficialTimeKeeping", "time keeping", &O::GetTimeKeeping, 20 },
            { "OfficialIsFIFAOfficial", "international official", &O::IsFIFAOfficial, !official.IsFIFAOfficial() },
            { "OfficialIsContinentalOfficial", "continental official", &O::IsContinentalOfficial,
                !official.IsContinentalOfficial() },
            { "OfficialIsAssistantRefereeOnly", "assistant referee only", &O::IsAssistantRefereeOnly,
                !official.IsAssistantRefereeOnly() },
            { "OfficialCity", "city", &O::GetCity, At<City>(Database::Get()->GetCityTable(), 8) },
            { "RefereeCompetitions", "referee competitions", referee, moreRefereed },
            { "AssistantCompetitions", "assistant competitions", assistant, fewerAssisted },
        });
}
