/*
 * Walks the person table once and fills in random details for each row that turns out to be an
 * actual person. Each such person goes through DescribePerson first, then through one further
 * routine for each part it has: player, non-player or official. The values are drawn from the
 * shared BuildContext, and a draw that comes out negative leaves that group of fields as it was.
 * The people, and the cities and competitions that officials refer to, have to be in the database
 * before this runs.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/FormationCodes.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingData.h"
#include "people/Official.h"
#include "people/PersonData.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "people/PositionText.h"
#include "world/CityTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"

namespace {

// Returns null for an empty table before any draw is made, because the range would otherwise be 0
// to -1. With 5 records the index is drawn from 0 to 4.
template <class Table> typename Table::RecordType* Pick(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// Ratings 1 to 20 in every byte of the block, so that each position and
// attribute code answers something.
template <class Block> void Rate(BuildContext& context, Block& block)
{
    // The size comes from the block's own type, so this loop serves both PlayingData and
    // NonPlayingData and follows a change in either.
    for (size_t i = 0; i < Block::kByteCount; ++i)
        block.SetByte(i, context.Between(1, 20));
}

// The ratings are filled only when the player already has a block for them; the remaining fields
// sit on the player itself and are set either way. A negative potential is a multiple of five,
// from -5 * 1 = -5 down to -5 * 19 = -95.
void DescribePlayer(BuildContext& context, Player& player)
{
    if (PlayingData* ratings = player.GetExistingPlayingData())
        Rate(context, *ratings);
    player.SetHomeReputation(context.Between(0, 10000));
    // A negative potential is the game's range of possible abilities.
    player.SetPotentialAbility(context.Chance(20) ? -5 * context.Between(1, 19) : context.Between(1, 200));
    player.SetHeight(context.Between(160, 205));
    player.SetWeight(context.Between(55, 100));
    player.SetDeclaredForNation(context.Chance(10));
    // The count is of draws, not of different moves: drawing move 3 twice just sets it to true
    // again, so a player with 4 draws may end up with fewer moves.
    const int moves = context.Chance(30) ? context.Between(1, 4) : 0;
    for (int i = 0; i < moves; ++i)
        player.SetPreferredMove(context.Between(0, kPreferredMoveCount - 1), true);
}

// Works like DescribePlayer: ratings only where the block exists, then the fields held by the
// staff part itself.
void DescribeNonPlayer(BuildContext& context, NonPlayer& staff)
{
    if (NonPlayingData* ratings = staff.GetExistingNonPlayingData())
        Rate(context, *ratings);
    staff.SetHomeReputation(context.Between(0, 10000));
    staff.SetCurrentReputation(context.Between(0, 10000));
    staff.SetWorldReputation(context.Between(0, 10000));
    staff.SetCurrentAbility(context.Between(1, 200));
    staff.SetPotentialAbility(context.Between(1, 200));
    // The four formations are set together or not at all. Codes are drawn from 1 up, so 0 is never
    // given here, and the same code may fill more than one of the four.
    if (context.Chance(70)) {
        staff.SetPreferredFormation(context.Between(1, kLastFormationCode));
        staff.SetSecondPreferredFormation(context.Between(1, kLastFormationCode));
        staff.SetDefensiveFormation(context.Between(1, kLastFormationCode));
        staff.SetAttackingFormation(context.Between(1, kLastFormationCode));
    }
}

// Officials have their city, attributes and flags; some referee or assist
// in competitions, some have no lists at all.
void DescribeOfficial(BuildContext& context, Official& official)
{
    Database& database = context.GetDatabase();
    // With an empty city table Pick returns null, and SetCity is then called with that null.
    if (context.Chance(80))
        official.SetCity(Pick(context, *database.GetCityTable()));
    official.SetCurrentAbility(context.Between(1, 200));
    official.SetPotentialAbility(context.Between(1, 200));
    official.SetReputation(context.Between(0, 10000));
    official.SetAllowingFlow(context.Between(1, 20));
    official.SetDiscipline(context.Between(1, 20));
    official.SetImportantMatches(context.Between(1, 20));
    official.SetPressure(context.Between(1, 20));
    official.SetRefereeing(context.Between(1, 20));
    official.SetRunningLine(context.Between(1, 20));
    official.SetTimeKeeping(context.Between(1, 20));
    official.SetFIFAOfficial(context.Chance(20));
    official.SetContinentalOfficial(context.Chance(30));
    official.SetAssistantRefereeOnly(context.Chance(25));
    const CompetitionTable& competitions = *database.GetCompetitionTable();
    // Drawing the number first lets an official have no competitions to referee. Each turn picks
    // afresh, so the same competition can be passed on more than once; with an empty competition
    // table the test below skips the turn.
    const int refereed = context.Chance(60) ? context.Between(1, 4) : 0;
    for (int i = 0; i < refereed; ++i) {
        if (Competition* competition = Pick(context, competitions))
            official.AddRefereeCompetition(competition);
    }
    // Drawn independently of the refereed ones, so a competition may appear in both roles for one
    // official.
    const int assisted = context.Chance(40) ? context.Between(1, 3) : 0;
    for (int i = 0; i < assisted; ++i) {
        if (Competition* competition = Pick(context, competitions))
            official.AddAssistantCompetition(competition);
    }
}

// Covers what does not depend on the person being a player or an official. The personality values
// need a PersonData, while caps and the full name are set on the person directly.
void DescribePerson(BuildContext& context, ActualPerson& person)
{
    if (PersonData* data = person.GetPersonData()) {
        data->SetAdaptability(context.Between(1, 20));
        data->SetPressure(context.Between(1, 20));
        data->SetProfessionalism(context.Between(1, 20));
        data->SetSportsmanship(context.Between(1, 20));
        data->SetTemperament(context.Between(1, 20));
        data->SetControversy(context.Between(1, 20));
    }
    // Appearances and goals are set as a pair, so a person without senior caps gets neither. The
    // under-21 pair below is decided separately.
    if (context.Chance(15)) {
        person.SetInternationalAppearances(context.Between(1, 150));
        person.SetInternationalGoals(context.Between(0, 60));
    }
    if (context.Chance(20)) {
        person.SetU21InternationalAppearances(context.Between(1, 30));
        person.SetU21InternationalGoals(context.Between(0, 15));
    }
    // Staff say which posts they would take; the part exists only for them.
    if (person.GetNonPlayer() != nullptr && context.Chance(15)) {
        using Setter = void (ActualPerson::*)(int);
        // Pointers to member functions let a post be chosen by index. The draw below runs to 6,
        // the last index of these seven entries, so a change in the list's length needs the same
        // change there.
        static const Setter posts[] = {
            &ActualPerson::SetJobPreferenceManager,         &ActualPerson::SetJobPreferenceAssistantManager,
            &ActualPerson::SetJobPreferenceCoach,           &ActualPerson::SetJobPreferencePhysio,
            &ActualPerson::SetJobPreferenceScout,           &ActualPerson::SetJobPreferenceGoalkeepingCoach,
            &ActualPerson::SetJobPreferenceFitnessCoach,
        };
        // Up to three draws, which may hit the same post; its setter is then called again with the
        // new value.
        const int count = context.Between(1, 3);
        for (int i = 0; i < count; ++i)
            (person.*posts[context.Between(0, 6)])(context.Between(1, 20));
    }
    // The full name is built from the names the person already has: first name A and second name B
    // give "A B Junior". When GetFirstAndSecondName reports false, the full name is left alone.
    if (context.Chance(10)) {
        wxString name;
        if (person.GetFirstAndSecondName(name))
            person.SetFullName(name + " Junior");
    }
}

} // namespace

// The parts of each living person's body beyond its names and employment:
// playing, staff and officiating data with their ratings, personality,
// caps, staff job preferences, and the officials' competition lists.
bool BuildPersonParts(BuildContext& context)
{
    PersonTable& people = *context.GetDatabase().GetPersonTable();
    const int32_t count = static_cast<int32_t>(people.GetCount());
    for (int32_t i = 0; i < count; ++i) {
        // Both a null row and a person for whom AsActualPerson gives null end up as null here and
        // are skipped.
        ActualPerson* person = people.GetAt(i) != nullptr ? people.GetAt(i)->AsActualPerson() : nullptr;
        if (person == nullptr)
            continue;
        DescribePerson(context, *person);
        // These tests are separate rather than an else chain, so a person who is both player and
        // staff gets both parts described.
        if (Player* player = person->GetPlayer())
            DescribePlayer(context, *player);
        if (NonPlayer* staff = person->GetNonPlayer())
            DescribeNonPlayer(context, *staff);
        if (Official* official = person->GetOfficial())
            DescribeOfficial(context, *official);
    }
    // No path here reports failure; a missing part is simply passed over, and RunSteps goes on to
    // the next step.
    return true;
}
