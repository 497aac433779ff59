/*
 * Drives a person's club job, nation job, team, nation and co-owner through their setters and
 * checks that both ends of the link agree. After a change, the person's contracts are counted and
 * the team is asked whether it lists the person as manager, player, coach or physio. Persons,
 * clubs and nations come from the shared fixture, and tests that need a contract start from
 * NewContracted, which ties a person to a team. Jobs, contracts and team lists depend on each
 * other, so most tests are sequences in which a step starts from the state the one before it left.
 */
#include "PersonEditFixture.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/Contract.h"
#include "people/ContractList.h"
#include "people/Loan.h"
#include "world/Club.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

// SetToStartDate changes a date in place, so this wrapper turns it into a value that fits inside
// an expectation. Contract dates that restart are compared with it.
ShortDate GameStart()
{
    ShortDate date;
    date.SetToStartDate();
    return date;
}

} // namespace

using PersonJobsTest = PersonEditTest;

// Which codes each kind of person may hold at a club and at a nation.
TEST_F(PersonJobsTest, JobsEachPersonTypeAccepts)
{
    // The two flags are the answers expected at a club and at a nation. They are separate because
    // some codes exist on one side only: type 3 takes 36 at a nation but not at a club, and 48 the
    // other way round.
    struct Case
    {
        uint8_t type;
        uint8_t job;
        bool club;
        bool nation;
    };
    // Types 1 and 2 split the low codes between them: 1 belongs to type 2, while 2 belongs to type
    // 1. Type 3 takes both, and also 3, which neither of the others accepts. Type 4 is accepted
    // with 0 alone among its rows.
    const Case cases[] = {
        {2, 1, true, true},    {2, 0, false, false},  {2, 2, false, false},  {2, 3, false, false},
        {3, 1, true, true},    {3, 3, true, true},    {3, 2, true, true},    {3, 0, false, false},
        {3, 36, false, true},  {3, 48, true, false},  {3, 49, true, false},  {1, 2, true, true},
        {1, 4, true, true},    {1, 12, true, true},   {1, 1, false, false},  {1, 3, false, false},
        {1, 38, false, true},  {4, 0, true, true},    {4, 1, false, false},  {4, 2, false, false},
    };
    for (const Case& c : cases) {
        // A fresh person for each row keeps the answer from depending on a job set earlier.
        const ActualPerson* person = NewPerson(c.type);
        // The casts to int matter in the message: a uint8_t would be streamed as a character, not
        // as a number.
        EXPECT_EQ(person->AcceptsClubJob(c.job), c.club) << int(c.type) << " / " << int(c.job);
        EXPECT_EQ(person->AcceptsNationJob(c.job), c.nation) << int(c.type) << " / " << int(c.job);
    }
}

// A run of club job changes per type at one club: the job kept, the
// contracts with the club and where the team files the person.
TEST_F(PersonJobsTest, ClubJobChangesMoveThePersonAndItsContract)
{
    // One job request and the state after it. A refused request shows as a kept job that differs
    // from the requested one, and the contract count is expected both for the club and for the
    // person as a whole.
    struct Step
    {
        uint8_t job;
        uint8_t kept;
        size_t contracts;
        bool manager;
        bool player;
        bool coach;
        bool physio;
    };
    struct Run
    {
        uint8_t type;
        std::vector<Step> steps;
    };
    // Order matters within a run. Type 1 loses the contract with job 4, gets it back with 2 as
    // coach, becomes manager with 16, and stays at 16 when 1 is refused. Type 2 stays at 1
    // whatever is asked here. Type 3 can fill two places at once: 17 files it as manager and
    // player, 3 as player and coach.
    const Run runs[] = {
        {1,
         {{4, 4, 0, false, false, false, false},
          {2, 2, 1, false, false, true, false},
          {16, 16, 1, true, false, false, false},
          {1, 16, 1, true, false, false, false},
          {12, 12, 1, false, false, false, true},
          {6, 6, 0, false, false, false, false},
          {4, 4, 0, false, false, false, false}}},
        {2, {{3, 1, 1, false, true, false, false}, {2, 1, 1, false, true, false, false}}},
        {3,
         {{17, 17, 1, true, true, false, false},
          {4, 4, 0, false, false, false, false},
          {3, 3, 1, false, true, true, false},
          {1, 1, 1, false, true, false, false}}},
    };
    for (const Run& run : runs) {
        // A new club per run keeps a manager or contract from an earlier run out of the counts.
        Club* club = NewClub();
        Team* team = club->GetMainTeam();
        ActualPerson* person = NewContracted(run.type, team);
        for (const Step& step : run.steps) {
            // The team is not set again between steps. The contract that returns after job 4 is
            // therefore with the same club, so giving up the contract must not make the person
            // forget its team.
            person->SetClubJob(step.job);
            const std::string at = std::to_string(run.type) + " -> " + std::to_string(step.job);
            EXPECT_EQ(person->GetClubJob(), step.kept) << at;
            EXPECT_EQ(ClubContractCount(*person, club), step.contracts) << at;
            // Equal to the count for the club, which proves that no contract with another employer
            // was left behind.
            EXPECT_EQ(ContractCount(*person), step.contracts) << at;
            // Compared by pointer, so a false expectation also passes when the team has no manager
            // at all.
            EXPECT_EQ(team->GetManager() == person, step.manager) << at;
            EXPECT_EQ(team->HasPlayer(person), step.player) << at;
            EXPECT_EQ(team->HasCoach(person), step.coach) << at;
            EXPECT_EQ(team->HasPhysio(person), step.physio) << at;
        }
    }
}

// Female is kept only for a physio; confidence only for a manager or the
// chairman.
TEST_F(PersonJobsTest, ClubJobDecidesFemaleAndConfidence)
{
    Club* club = NewClub();
    ActualPerson* person = NewContracted(1, club->GetMainTeam());
    // Refused in the job a newly contracted type 1 person starts with; the same call succeeds once
    // the job is 12.
    person->SetFemale(true);
    EXPECT_FALSE(person->IsFemale());
    person->SetClubJob(12);
    person->SetFemale(true);
    EXPECT_TRUE(person->IsFemale());
    // Leaving job 12 resets the flag by itself, without a SetFemale call.
    person->SetClubJob(16);
    EXPECT_FALSE(person->IsFemale());
    person->SetBoardConfidence(40);
    // Going from 16 to 4 carries the value of 40 over. The later change to 2 deletes the record
    // and also removes it from the database's table.
    person->SetClubJob(4);
    EXPECT_EQ(person->GetBoardConfidence(), 40);
    person->SetClubJob(2);
    EXPECT_EQ(person->GetConfidence(), nullptr);
    EXPECT_EQ(Db().GetConfidenceTable()->GetCount(), 0u);
}

// A file can hold a contract for a job that has none; taking a contracted
// job again must not add a second contract with the same club or nation.
TEST_F(PersonJobsTest, JobChangeNeverAddsASecondContractWithOneEmployer)
{
    Club* club = NewClub();
    Nation* nation = NewNation();
    Nation* other = NewNation();
    ActualPerson* person = NewContracted(1, club->GetMainTeam());
    person->SetContractedNation(nation);
    // Job 4 drops the contract on either side, which gives the starting point of a contracted team
    // and nation with no contracts.
    person->SetClubJob(4);
    person->SetNationJob(4);
    ASSERT_EQ(ContractCount(*person), 0u);
    Contract* kept = new Contract;
    kept->Init(person, false);
    kept->SetEmployer(club);
    ASSERT_TRUE(person->AddContract(kept));
    Contract* nationKept = new Contract;
    nationKept->Init(person, false);
    // The employer is a different nation from the contracted one. Taking job 2 must still settle
    // for this contract, because the limit is one nation contract per person, not one per nation.
    nationKept->SetEmployer(other);
    ASSERT_TRUE(person->AddContract(nationKept));

    person->SetClubJob(2);
    person->SetNationJob(2);
    EXPECT_EQ(ClubContractCount(*person, club), 1u);
    EXPECT_EQ(NationContractCount(*person), 1u);
    // Pointer comparison shows that the existing objects were reused; a deleted and recreated
    // contract would pass the counts alone.
    EXPECT_EQ(person->GetClubContract(), kept);
    EXPECT_EQ(person->GetNationContract(), nationKept);
}

TEST_F(PersonJobsTest, MovingWithinAClubKeepsTheContractAndRestartsIt)
{
    Club* club = NewClub();
    Team* second = Db().CreateTeamForClub(club);
    ASSERT_NE(second, nullptr);
    ActualPerson* person = NewContracted(2, club->GetMainTeam());
    Contract* contract = person->GetClubContract();
    ASSERT_NE(contract, nullptr);
    // Dates well away from the game start, so that the reset further down can be told from dates
    // that were never touched.
    person->SetClubContractStarted(ShortDate(10, 2005));
    person->SetClubDateJoined(ShortDate(10, 2005));
    person->SetClubWage(900);

    person->SetContractedTeam(second);
    EXPECT_EQ(person->GetContractedTeam(), second);
    // The same Contract object survives with its wage of 900, while both dates restart. The club
    // is the employer, so a change of team inside it needs no new contract.
    EXPECT_EQ(person->GetClubContract(), contract);
    EXPECT_EQ(ContractCount(*person), 1u);
    EXPECT_EQ(person->GetClubWage(), 900);
    EXPECT_EQ(person->GetClubContractStarted(), GameStart());
    EXPECT_EQ(person->GetClubDateJoined(), GameStart());
    EXPECT_TRUE(second->HasPlayer(person));
    EXPECT_FALSE(club->GetMainTeam()->HasPlayer(person));
}

TEST_F(PersonJobsTest, LeavingTheTeamClearsLoanCoOwnershipConfidenceAndContract)
{
    Club* club = NewClub();
    Club* lender = NewClub();
    Club* owner = NewClub();
    ActualPerson* person = NewContracted(2, club->GetMainTeam());
    person->SetLoanClub(lender);
    person->SetCoownedBy(owner);
    person->SetFanConfidence(7);
    ASSERT_NE(person->GetLoan(), nullptr);
    ASSERT_EQ(person->GetCoownedBy(), owner);
    // One contract is with the club and one with the co-owner. The loan has its own record and
    // adds none.
    ASSERT_EQ(ContractCount(*person), 2u);

    // A null team is the way to leave. It has to take down everything that hangs on the club
    // contract, including the second contract with the co-owner.
    person->SetContractedTeam(nullptr);
    EXPECT_EQ(person->GetContractedTeam(), nullptr);
    EXPECT_EQ(person->GetLoan(), nullptr);
    EXPECT_EQ(person->GetCoownedBy(), nullptr);
    EXPECT_EQ(person->GetConfidence(), nullptr);
    EXPECT_TRUE(person->GetClubDateJoined().IsNull());
    EXPECT_EQ(ContractCount(*person), 0u);
    EXPECT_FALSE(club->GetMainTeam()->HasPlayer(person));
}

TEST_F(PersonJobsTest, CoOwnershipRules)
{
    Club* club = NewClub();
    Club* owner = NewClub();
    Club* next = NewClub();
    ActualPerson* both = NewContracted(3, club->GetMainTeam());
    // Type 3 is refused even though it has a club contract; the type 2 person below is accepted.
    both->SetCoownedBy(owner);
    EXPECT_EQ(both->GetCoownedBy(), nullptr);

    ActualPerson* player = NewContracted(2, club->GetMainTeam());
    // A club cannot co-own its own player. The refusal must also leave the existing contract
    // unmarked, hence the flag check below.
    player->SetCoownedBy(club);
    EXPECT_EQ(player->GetCoownedBy(), nullptr);
    EXPECT_EQ(ContractCount(*player), 1u);
    EXPECT_FALSE(player->GetClubContract()->IsCoOwned());

    player->SetCoownedBy(owner);
    ASSERT_EQ(player->GetCoownedBy(), owner);
    // Co-ownership marks both contracts, the club's and the co-owner's, so ending it has to clear
    // the flag on the one that stays.
    EXPECT_TRUE(player->GetClubContract()->IsCoOwned());
    EXPECT_TRUE(player->GetCoownershipContract()->IsCoOwned());
    player->SetCoownWage(300);
    // Replacing the co-owner moves the agreement instead of starting a new one: the wage of 300
    // stays and the count stays at 2.
    player->SetCoownedBy(next);
    EXPECT_EQ(player->GetCoownedBy(), next);
    EXPECT_EQ(player->GetCoownWage(), 300);
    EXPECT_EQ(ContractCount(*player), 2u);

    // Joining the co-owner ends the co-ownership: one contract, with it.
    player->SetContractedTeam(next->GetMainTeam());
    EXPECT_EQ(player->GetCoownedBy(), nullptr);
    EXPECT_EQ(ContractCount(*player), 1u);
    EXPECT_EQ(ClubContractCount(*player, next), 1u);
    EXPECT_FALSE(player->GetClubContract()->IsCoOwned());
}

TEST_F(PersonJobsTest, NationalTeamGivesACoachJobAndOneNationContract)
{
    Nation* nation = NewNation();
    Nation* other = NewNation();
    ActualPerson* coach = NewPerson(1);
    // The club job is set to 16 first to show that it is not copied: joining the nation still
    // gives nation job 2.
    coach->SetClubJob(16);
    coach->SetContractedNation(nation);
    EXPECT_EQ(coach->GetNationalTeam(), nation->GetMainTeam());
    EXPECT_EQ(coach->GetContractedNation(), nation);
    EXPECT_EQ(coach->GetNationJob(), 2);
    EXPECT_EQ(NationContractCount(*coach), 1u);
    EXPECT_EQ(coach->GetNationContractStarted(), GameStart());
    EXPECT_TRUE(nation->GetMainTeam()->HasCoach(coach));

    // A second nation takes the place of the first. The contract count stays at 1 and the old
    // national team must drop the coach.
    coach->SetContractedNation(other);
    EXPECT_EQ(NationContractCount(*coach), 1u);
    EXPECT_EQ(coach->GetNationContract()->GetNation(), other);
    EXPECT_FALSE(nation->GetMainTeam()->HasCoach(coach));

    ActualPerson* player = NewPerson(2);
    // A nation job that is already set and suits the person is kept, so the player is filed as a
    // player and not as a coach.
    player->SetNationJob(1);
    player->SetContractedNation(nation);
    EXPECT_EQ(player->GetNationJob(), 1);
    EXPECT_TRUE(nation->GetMainTeam()->HasPlayer(player));

    coach->SetContractedNation(nullptr);
    EXPECT_EQ(coach->GetNationalTeam(), nullptr);
    EXPECT_EQ(NationContractCount(*coach), 0u);
    EXPECT_TRUE(coach->GetNationDateJoined().IsNull());
}

// Without a club contract the getters give their defaults and the setters
// change nothing.
TEST_F(PersonJobsTest, ClubContractFieldsWithoutAContract)
{
    ActualPerson* person = NewPerson(2);
    // These three values are dropped, not stored for a later contract. The getters then answer 0,
    // 0 and -1.
    person->SetClubWage(100);
    person->SetMinimumFee(5000);
    person->SetSquadNumber(9);
    EXPECT_EQ(person->GetClubWage(), 0);
    EXPECT_EQ(person->GetMinimumFee(), 0);
    EXPECT_EQ(person->GetSquadNumber(), -1);
    EXPECT_TRUE(person->GetClubContractExpires().IsNull());
    EXPECT_EQ(person->GetContracts(), nullptr);

    Club* club = NewClub();
    person->SetContractedTeam(club->GetMainTeam());
    person->SetMinimumFee(5000);
    // Just the low eight bits are kept: 0x107 is 263, and 263 - 256 leaves 7.
    person->SetYearlyWageIncrease(0x107);
    person->SetClubFullTime(true);
    EXPECT_EQ(person->GetMinimumFee(), 5000);
    EXPECT_EQ(person->GetYearlyWageIncrease(), 7);
    EXPECT_TRUE(person->IsClubFullTime());
    // A fee of -1 is stored as it is, neither refused nor raised to 0.
    person->SetMinimumFee(-1);
    EXPECT_EQ(person->GetMinimumFee(), -1);
}

// A team has one manager: the one before leaves the team with its contract.
TEST_F(PersonJobsTest, ANewManagerDetachesTheOldOne)
{
    Club* club = NewClub();
    Team* team = club->GetMainTeam();
    ActualPerson* before = NewContracted(1, team);
    // Both persons belong to the same team beforehand, so the change of manager is the one thing
    // that can push the first out.
    ActualPerson* after = NewContracted(1, team);
    before->SetClubJob(16);
    ASSERT_EQ(team->GetManager(), before);
    after->SetClubJob(16);
    EXPECT_EQ(team->GetManager(), after);
    EXPECT_EQ(before->GetContractedTeam(), nullptr);
    EXPECT_EQ(ContractCount(*before), 0u);
    EXPECT_EQ(ClubContractCount(*after, club), 1u);
}
