/*
 * Gives the people of a loaded database field values that differ within each group shown together,
 * so that a mixed-up field is noticed. MakeFieldsDistinct takes each ActualPerson in table order
 * through one helper per subject, and the helpers decide from the person's type and data which
 * parts apply. A running index spreads the chosen nations, clubs and people over the tables.
 * Languages, injuries and bans are topped up to two rows, while history lines are only rewritten
 * and not added. Relationships, second nations and nation contracts already there are kept.
 */
#include "support/DistinctFields.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/Official.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingHistoryEntry.h"
#include "people/Relationship.h"
#include "people/StartingInjury.h"
#include "support/TableRecords.h"
#include "world/Ban.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"

#include <iterator>
#include <vector>

namespace {

// The cast keeps only records that are an ActualPerson and drops the other kinds in the table. A
// missing table gives an empty list.
std::vector<ActualPerson*> LivingPeople(Database& db)
{
    std::vector<ActualPerson*> people;
    const PersonTable* table = db.GetPersonTable();
    for (uint32_t i = 0; table != nullptr && i < table->GetCount(); ++i)
        if (auto* person = dynamic_cast<ActualPerson*>(table->GetRecord(static_cast<int32_t>(i))))
            people.push_back(person);
    return people;
}

// A season's year, apps, goals and fee never meet: years from 1990, apps
// from 20, goals from 3 (below the apps), fees in hundred thousands.
void DistinctSeasons(Database& db, ActualPerson& person)
{
    // The second line, for example, gets 1991, 21 apps, 4 goals, a fee of 200000 and the loan
    // flag, which is set on every other line.
    for (size_t i = 0; i < person.GetPlayingHistoryCount(); ++i) {
        PlayingHistoryEntry* line = person.GetPlayingHistoryEntryAt(i);
        const auto k = static_cast<int>(i);
        // The club is used at once to reach its main team, so the club table has to deliver a
        // record for position i + 1.
        line->SetTeam(RecordAt<Club>(db.GetClubTable(), i + 1)->GetMainTeam());
        line->SetYear(static_cast<uint16_t>(1990 + k));
        line->SetApps(static_cast<uint8_t>(20 + k));
        line->SetGoals(static_cast<uint8_t>(3 + k));
        line->SetTransferFee(100000 * (k + 1));
        line->SetOnLoan(i % 2 == 1);
    }
}

// Posts: joined and left years apart, jobs from the club jobs.
void DistinctPosts(Database& db, ActualPerson& person)
{
    // Six jobs are used in turn, so the seventh post starts again with the first job.
    static const uint8_t kJobs[] = { 2, 12, 14, 16, 20, 26 };
    for (size_t i = 0; i < person.GetNonPlayingHistoryCount(); ++i) {
        NonPlayingHistoryEntry* post = person.GetNonPlayingHistoryEntryAt(i);
        const auto k = static_cast<int>(i);
        post->SetClub(RecordAt<Club>(db.GetClubTable(), i + 2));
        // The first post runs from day 10 of 1995 to day 200 of 1997 and the next from day 11 of
        // 1996 to day 201 of 1998. Joining therefore stays before leaving, while neighbouring
        // posts overlap in time.
        post->SetDateJoined(DayOfYear(10 + k, 1995 + k));
        post->SetDateLeft(DayOfYear(200 + k, 1997 + k));
        post->SetJob(kJobs[i % std::size(kJobs)]);
    }
}

void DistinctDetails(ActualPerson& person)
{
    // The unique ID goes into all four names, so they differ between people as well as within one
    // person. The birth date and the international figures are the same for everybody and differ
    // only from field to field.
    const int id = person.GetUniqueID();
    person.SetFirstName(wxString::Format("Firstname%d", id));
    person.SetSecondName(wxString::Format("Secondname%d", id));
    person.SetCommonName(wxString::Format("Common%d", id));
    person.SetFullName(wxString::Format("Full Name %d", id));
    person.SetDateOfBirth(DayOfYear(123, 1980));
    person.SetInternationalAppearances(61);
    person.SetInternationalGoals(17);
    person.SetU21InternationalAppearances(29);
    person.SetU21InternationalGoals(5);
}

// Values from 1 up in each group of ratings the panels show together
// (their spins take 0 to 20).
template <class Part>
void Number(Part* part, std::initializer_list<void (Part::*)(int)> setters, int first = 1)
{
    int value = first;
    for (auto set : setters)
        (part->*set)(value++);
}

void DistinctPlayer(Player* player)
{
    // A person without this part is passed in as null and simply skipped, so the caller need not
    // check the person's type.
    if (player == nullptr)
        return;
    using P = Player;
    // The three reputations and the two abilities all differ, and the current ability of 140 stays
    // below the potential of 170.
    player->SetCurrentReputation(4100);
    player->SetHomeReputation(3900);
    player->SetWorldReputation(2700);
    player->SetCurrentAbility(140);
    player->SetPotentialAbility(170);
    player->SetHeight(183);
    player->SetWeight(77);
    // Sixteen positions get 1 to 16, from goalkeeper to right wing back. Every group below starts
    // again at 1, so a value can occur again in another group but not inside its own.
    Number<P>(player,
        { &P::SetGoalkeeper, &P::SetSweeper, &P::SetFreeRole, &P::SetDefenderLeftSide, &P::SetDefenderCentral,
            &P::SetDefenderRightSide, &P::SetDefensiveMidfielderCentral, &P::SetMidfielderLeftSide,
            &P::SetMidfielderCentral, &P::SetMidfielderRightSide, &P::SetAttackingMidfielderLeftSide,
            &P::SetAttackingMidfielderCentral, &P::SetAttackingMidfielderRightSide, &P::SetAttackerCentral,
            &P::SetWingBackLeftSide, &P::SetWingBackRightSide });
    Number<P>(player,
        { &P::SetCrossing, &P::SetDribbling, &P::SetFinishing, &P::SetHeading, &P::SetLongShots,
            &P::SetMarking, &P::SetPassing, &P::SetPenalties, &P::SetTackling, &P::SetFirstTouch,
            &P::SetTechnique, &P::SetCorners, &P::SetFreeKicks, &P::SetLongThrows, &P::SetLeftFoot,
            &P::SetRightFoot });
    Number<P>(player,
        { &P::SetHandling, &P::SetAerialAbility, &P::SetCommandOfArea, &P::SetCommunication, &P::SetKicking,
            &P::SetThrowing, &P::SetOneOnOnes, &P::SetReflexes, &P::SetRushingOut, &P::SetTendencyToPunchBall,
            &P::SetEccentricity });
    // At seventeen setters this is one of the two longest groups in the file; versatility gets 17,
    // still inside the range.
    Number<P>(player,
        { &P::SetAnticipation, &P::SetDecisions, &P::SetPositioning, &P::SetMovement, &P::SetVision,
            &P::SetFlair, &P::SetTeamwork, &P::SetWorkRate, &P::SetLeadership, &P::SetBravery,
            &P::SetConsistency, &P::SetAggression, &P::SetDirtiness, &P::SetImportantMatches,
            &P::SetComposure, &P::SetConcentration, &P::SetVersatility });
    Number<P>(player,
        { &P::SetAcceleration, &P::SetStrength, &P::SetStamina, &P::SetPace, &P::SetJumping, &P::SetBalance,
            &P::SetAgility, &P::SetNaturalFitness, &P::SetInjuryProneness });
}

void DistinctNonPlayer(NonPlayer* staff)
{
    if (staff == nullptr)
        return;
    using N = NonPlayer;
    // These figures differ from those in DistinctPlayer, so for a person who has both parts a
    // reputation or ability shows which one it came from.
    staff->SetCurrentReputation(5100);
    staff->SetHomeReputation(4800);
    staff->SetWorldReputation(3300);
    staff->SetCurrentAbility(130);
    staff->SetPotentialAbility(160);
    // The four formations are 3, 7, 11 and 15, spaced by four so that no two fields agree.
    staff->SetPreferredFormation(3);
    staff->SetSecondPreferredFormation(7);
    staff->SetDefensiveFormation(11);
    staff->SetAttackingFormation(15);
    // Coaching, mental and tactical ratings are numbered as separate groups of 9, 11 and 17, each
    // from 1.
    Number<N>(staff,
        { &N::SetCoachingAttacking, &N::SetCoachingDefending, &N::SetCoachingFitness,
            &N::SetCoachingGoalkeepers, &N::SetCoachingMental, &N::SetCoachingTactical,
            &N::SetCoachingTechnique, &N::SetPhysiotherapy, &N::SetYoungsters });
    Number<N>(staff,
        { &N::SetJudgement, &N::SetJudgingPotential, &N::SetManHandling, &N::SetMotivating, &N::SetDiscipline,
            &N::SetBusiness, &N::SetInterference, &N::SetPatience, &N::SetResources, &N::SetBuyingPlayers,
            &N::SetMindGames });
    Number<N>(staff,
        { &N::SetTactics, &N::SetAttacking, &N::SetDirectness, &N::SetFreeRoles, &N::SetMarking,
            &N::SetOffside, &N::SetPressing, &N::SetSittingBack, &N::SetUseOfPlayMaker, &N::SetUseOfSubs,
            &N::SetDepth, &N::SetFlamboyancy, &N::SetFlexibility, &N::SetHardnessOfTraining,
            &N::SetSquadRotation, &N::SetTempo, &N::SetWidth });
}

void DistinctOfficial(Database& db, Official* official)
{
    if (official == nullptr)
        return;
    using O = Official;
    official->SetCurrentAbility(120);
    official->SetPotentialAbility(150);
    official->SetReputation(2200);
    Number<O>(official,
        { &O::SetAllowingFlow, &O::SetDiscipline, &O::SetImportantMatches, &O::SetPressure, &O::SetRefereeing,
            &O::SetRunningLine, &O::SetTimeKeeping });
    official->SetCity(RecordAt<City>(db.GetCityTable(), 3));
    // The competitions to remove are first copied into a separate array, so the loop can go
    // through it by position while the official's own list shrinks.
    DBRecordArray listed;
    official->GetRefereeCompetitions(listed);
    for (size_t i = 0; i < listed.GetCount(); ++i)
        official->RemoveRefereeCompetition(static_cast<Competition*>(listed.GetAt(i)));
    DBRecordArray assisting;
    official->GetAssistantCompetitions(assisting);
    for (size_t i = 0; i < assisting.GetCount(); ++i)
        official->RemoveAssistantCompetition(static_cast<Competition*>(assisting.GetAt(i)));
    // With both lists emptied first, an official ends with competitions 0 and 1 as referee and 2
    // as assistant, whatever was listed before.
    official->AddRefereeCompetition(RecordAt<Competition>(db.GetCompetitionTable(), 0));
    official->AddRefereeCompetition(RecordAt<Competition>(db.GetCompetitionTable(), 1));
    official->AddAssistantCompetition(RecordAt<Competition>(db.GetCompetitionTable(), 2));
}

// Personality from 1, job preferences from 11: one group of spins.
void DistinctPersonData(ActualPerson& person)
{
    using A = ActualPerson;
    // The nine personality values are 1 to 9 and the seven job preferences 11 to 17, so the two
    // sets do not meet although they share one group.
    Number<A>(&person,
        { &A::SetAdaptability, &A::SetAmbition, &A::SetControversy, &A::SetDetermination, &A::SetLoyalty,
            &A::SetPressure, &A::SetProfessionalism, &A::SetSportsmanship, &A::SetTemperament });
    Number<A>(&person,
        { &A::SetJobPreferenceManager, &A::SetJobPreferenceAssistantManager, &A::SetJobPreferenceCoach,
            &A::SetJobPreferencePhysio, &A::SetJobPreferenceScout, &A::SetJobPreferenceGoalkeepingCoach,
            &A::SetJobPreferenceFitnessCoach },
        11);
}

// Two of each row kind, their cells apart from each other and from the
// other row's.
void DistinctRows(Database& db, ActualPerson& person)
{
    // The loop relies on AddLanguage raising the count each time.
    while (person.GetLanguageCount() < 2)
        person.AddLanguage();
    for (size_t i = 0; i < person.GetLanguageCount(); ++i) {
        person.GetLanguageAt(i)->SetLanguage(RecordAt<Language>(db.GetLanguageTable(), i + 1));
        // Proficiency alternates between 3 and 7, so the first two rows differ.
        person.GetLanguageAt(i)->SetProficiency(static_cast<int>(3 + 4 * (i % 2)));
    }
    // Injuries and bans are given only to people who can play; others keep just the languages.
    if (!person.IsPlayer(true))
        return;
    while (person.GetStartingInjuryCount() < 2)
        person.AddStartingInjury();
    for (size_t i = 0; i < person.GetStartingInjuryCount(); ++i) {
        StartingInjury* injury = person.GetStartingInjuryAt(i);
        const auto k = static_cast<int>(i);
        injury->SetInjury(RecordAt<Injury>(db.GetInjuryTable(), i + 1));
        // The first injury lasts from day 20 to day 75 and the second from day 100 to day 130, so
        // the two do not overlap. A third would start on day 180 and end on the same day 185 + 0,
        // so dates are meant for two rows.
        injury->SetStartDate(DayOfYear(20 + 80 * k, 2008));
        injury->SetEndDate(DayOfYear(75 + 55 * k, 2008));
        injury->SetFuture(i % 2 == 0);
        injury->SetPermanent(i % 2 == 1);
        // One severity is positive and one negative, so a lost sign is seen.
        injury->SetSeverity(static_cast<int8_t>(i % 2 == 0 ? 4 : -6));
    }
    while (person.GetBanCount() < 2)
        person.AddBan();
    for (size_t i = 0; i < person.GetBanCount(); ++i) {
        Ban* ban = person.GetBanAt(i);
        ban->SetBanType(static_cast<uint8_t>(i % 2 == 0 ? 2 : 4));
        // The first ban ends on day 300 of 2008 and the second on day 50 of 2009. The later date
        // has the smaller day, so a comparison by day alone would order them wrongly.
        ban->SetEndDate(DayOfYear(300 - 250 * static_cast<int>(i % 2), 2008 + static_cast<int>(i % 2)));
        ban->SetNumberOfMatches(static_cast<int8_t>(i % 2 == 0 ? 5 : 9));
    }
}

void DistinctNationality(Database& db, ActualPerson& person, size_t index)
{
    DBRecordArray second;
    person.GetSecondNations(second);
    // Only a person without a second nation gets one. The running index moves the choice on by one
    // position from person to person.
    if (second.GetCount() == 0)
        person.AddSecondNation(RecordAt<Nation>(db.GetNationTable(), index + 5));
}

// The club contract of anyone contracted to a team; a player (type 2)
// also co-owned and on loan; the nation contract of staff; a future
// transfer for all but officials. Amounts and dates all apart.
void DistinctContract(Database& db, ActualPerson& person, size_t index)
{
    // Without a contracted team there is no club contract to describe, so these fields keep their
    // values.
    if (person.GetContractedTeam() != nullptr) {
        // A job that comes with a contract: staff manage, a player who is
        // staff too is player-manager.
        if (person.GetPersonType() == ActualPerson::kNonPlayer)
            person.SetClubJob(16);
        else if (person.GetPersonType() == ActualPerson::kPlayerNonPlayer)
            person.SetClubJob(17);
        person.SetClubDateJoined(DayOfYear(10, 2001));
        person.SetClubContractStarted(DayOfYear(40, 2002));
        person.SetClubContractExpires(DayOfYear(160, 2009));
        person.SetClubFullTime(true);
        person.SetClubWage(5200);
        person.SetAppearanceBonus(450);
        person.SetGoalBonus(900);
        person.SetPromotionWageIncrease(15);
        person.SetRelegationWageDecrease(25);
        person.SetYearlyWageIncrease(10);
        person.SetMinimumFee(2500000);
        person.SetRelegationReleaseFee(1750000);
        person.SetNonPromotionReleaseFee(3250000);
        person.SetSquadNumber(23);
    }
    // Stays null for a person without a team, which the loan branch below checks.
    Club* own = person.GetContractedTeam() != nullptr ? person.GetContractedTeam()->GetClub() : nullptr;
    // Returns the club at the given position, or the next one when that is the person's own club.
    // The callers' offsets 3, 5 and 7 are two apart, so this step of one does not reach the next
    // caller's position. With index 1 they try 4, 6 and 8; if the own club is at 4, the result is
    // 5, 6 and 8.
    auto otherClub = [&db, own](size_t at) {
        Club* club = RecordAt<Club>(db.GetClubTable(), at);
        return club != own ? club : RecordAt<Club>(db.GetClubTable(), at + 1);
    };
    // Compares with the plain player type, so a player who is also staff gets no co-owner and no
    // loan.
    if (person.GetPersonType() == ActualPerson::kPlayer && own != nullptr) {
        person.SetCoownedBy(otherClub(index + 3));
        person.SetCoownWage(1300);
        person.SetLoanClub(otherClub(index + 5));
        person.SetLoanStartDate(DayOfYear(190, 2007));
        person.SetLoanEndDate(DayOfYear(140, 2008));
        person.SetLoanCanBeRecalled(true);
        person.SetLoanSquadNumber(31);
        person.SetLoanFutureCash(650000);
        person.SetLoanWagesPercentage(60);
    }
    if (person.IsNonPlayer(true)) {
        // Searches for a nation that has a main team, trying at most as many positions as the
        // table has records. The contract is checked again before each step, so a nation already
        // held is kept and the search stops once one has been accepted.
        for (size_t k = index + 2;
             person.GetContractedNation() == nullptr && k < index + 2 + db.GetNationTable()->GetCount(); ++k)
            if (Nation* nation = RecordAt<Nation>(db.GetNationTable(), k); nation->GetMainTeam() != nullptr)
                person.SetContractedNation(nation);
        person.SetNationJob(16);
        person.SetNationDateJoined(DayOfYear(70, 2003));
        person.SetNationContractStarted(DayOfYear(80, 2004));
        person.SetNationContractExpires(DayOfYear(200, 2008));
        person.SetNationWage(7100);
    }
    if (!person.IsOfficial()) {
        person.SetFutureTransferClub(otherClub(index + 7));
        person.SetFutureTransferDate(DayOfYear(170, 2008));
        person.SetFutureTransferFee(4200000);
        person.SetFutureTransferWage(8300);
        person.SetFutureTransferEndDate(DayOfYear(150, 2011));
        // Players get job 1 at the new club and the remaining non-officials job 12.
        person.SetFutureTransferNewJob(person.IsPlayer(true) ? 1 : 12);
        person.SetBoardConfidence(300);
        person.SetFanConfidence(450);
    }
    if (person.IsPlayer(true))
        person.SetRetirementDate(DayOfYear(180, 2014));
}

// One relationship of each type the person panels show (people 1 and 2,
// clubs 3 and 4), each target and level apart.
void DistinctRelationships(Database& db, ActualPerson& person, size_t index)
{
    // Levels are 15, 25, 35 and 45, so a level tells its type.
    for (uint8_t type = 1; type <= 4; ++type) {
        bool held = false;
        for (uint8_t i = 0; i < person.GetRelationshipCount(); ++i)
            held = held || person.GetRelationshipAt(i)->GetType() == type;
        // A type already present is left alone, so a second run does not add another of the same
        // type.
        if (held)
            continue;
        DatabaseRecord* target = nullptr;
        // The search starts at index + type and goes on until it finds a record that is neither
        // missing, nor the person, nor already the target of another relationship. It has no other
        // end, so the tables must contain such a record. For index 1, types 1 and 2 start at
        // people 2 and 3, and types 3 and 4 at clubs 4 and 5.
        for (size_t k = index + type; target == nullptr || target == &person; ++k) {
            target = type <= 2 ? static_cast<DatabaseRecord*>(RecordAt<ActualPerson>(db.GetPersonTable(), k))
                               : static_cast<DatabaseRecord*>(RecordAt<Club>(db.GetClubTable(), k));
            // Turning a used target back into null makes the outer loop move on to the next
            // position.
            for (uint8_t i = 0; target != nullptr && i < person.GetRelationshipCount(); ++i)
                if (person.GetRelationshipAt(i)->GetTarget() == target)
                    target = nullptr;
        }
        auto* relationship = new Relationship;
        relationship->SetType(type);
        relationship->SetLevel(static_cast<int8_t>(10 * type + 5));
        relationship->SetTarget(target);
        // A refused relationship still belongs to this function and is deleted here.
        if (!person.AddRelationship(relationship))
            delete relationship;
    }
}

} // namespace

void MakeFieldsDistinct(Database& db)
{
    size_t index = 0;
    for (ActualPerson* person : LivingPeople(db)) {
        DistinctDetails(*person);
        // The index is raised in this call, so the first person uses 0 for the second nation but 1
        // for the contract and the relationships below. Moving the increment would change which
        // clubs and people are picked.
        DistinctNationality(db, *person, index++);
        DistinctPersonData(*person);
        // A person can have several of these parts or none, so all three are tried, and each
        // helper returns at once on null.
        DistinctPlayer(person->GetPlayer());
        DistinctNonPlayer(person->GetNonPlayer());
        DistinctOfficial(db, person->GetOfficial());
        DistinctRows(db, *person);
        DistinctContract(db, *person, index);
        if (!person->IsOfficial())
            DistinctRelationships(db, *person, index);
        DistinctSeasons(db, *person);
        DistinctPosts(db, *person);
    }
}
