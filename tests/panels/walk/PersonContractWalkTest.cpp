// Every control of the contract panel against its own field, for each kind
// of person, and the refreshes and enabling that follow the user's links.
#include "core/SectionCodes.h"
#include "panels/walk/PeopleWalkFixture.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"

#include <wx/combobox.h>

#include <initializer_list>

namespace {

using P = ActualPerson;

// The tests share one way of working: SetUp makes the contract panel, a rule picks a person with
// the links the test needs, and missing contract data is set on the record. The walking tests then
// join groups of rows, one group for each part of the contract, and hand them to WalkControls in
// one go. The last two tests instead show a person and check which controls are enabled, in one of
// them after each link the user sets or clears. The person has to be prepared before the walk,
// because details of an absent link are disabled.
class PersonContractWalkTest : public PeopleWalkFixture
{
protected:
    void SetUp() override
    {
        // The base class must be set up before PanelOf can make a panel. A panel that fails to
        // appear is only recorded here, so each test asserts m_contract before using it.
        PeopleWalkFixture::SetUp();
        m_contract = PanelOf(vex::Section::kPersonContract);
    }
    // A club none of the person's links names.
    static Club* FreeClub(const P& person, size_t from)
    {
        // Goes once round the table, starting at from. With 10 clubs and a start of 7 it tries
        // records 7, 8, 9 and then 0 to 6. The result is null when the person's links name every
        // club. Callers pass different starts so that their rows tend to get different clubs.
        const ClubTable* clubs = Database::Get()->GetClubTable();
        for (size_t i = from; i < from + clubs->GetCount(); ++i) {
            Club* club = At<Club>(clubs, i);
            // The contract names a team while the other links name clubs, so the team's club is
            // what is compared. Without a team the comparison is with null, which rules out no
            // club.
            const Team* team = person.GetContractedTeam();
            if (club != (team != nullptr ? team->GetClub() : nullptr) && club != person.GetCoownedBy()
                && club != person.GetLoanClub() && club != person.GetFutureTransferClub())
                return club;
        }
        return nullptr;
    }
    // A nation with a national team, none the person works for.
    static Nation* OtherNation(size_t from)
    {
        // Takes the first nation with a main team in one round from the start given, and null if
        // there is none. From 23 in a table of 20 the search begins at record 3.
        const NationTable* nations = Database::Get()->GetNationTable();
        for (size_t i = from; i < from + nations->GetCount(); ++i)
            if (Nation* nation = At<Nation>(nations, i); nation->GetMainTeam() != nullptr)
                return nation;
        return nullptr;
    }
    // Staff under contract with a national team, its dates and wage apart
    // from the club's.
    static void ContractToNation(P& person)
    {
        // The nation comes first, since the job, dates and wage that follow are details of the
        // contract with it.
        person.SetContractedNation(OtherNation(23));
        // A failed assertion leaves only this helper, which must therefore return void. The
        // calling test goes on with its next line.
        ASSERT_NE(person.GetContractedNation(), nullptr);
        person.SetNationJob(14);
        ASSERT_EQ(person.GetNationJob(), 14);
        // The dates run in order from joining through the start to the expiry. They and the wage
        // of 7100 also differ from what NationRows enters, so every one of those rows is a real
        // change.
        person.SetNationDateJoined(Day(70, 2003));
        person.SetNationContractStarted(Day(80, 2004));
        person.SetNationContractExpires(Day(200, 2008));
        person.SetNationWage(7100);
    }
    // Whether the user can change each of the controls.
    void ExpectEnabled(std::initializer_list<const char*> names, bool enabled)
    {
        for (const char* name : names) {
            wxWindow* control = FindNamed(m_contract, name);
            // A missing control ends the check and leaves the later names untested. A wrong state
            // is only recorded, so one run reports all the wrong ones.
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(control->IsEnabled(), enabled) << name;
        }
    }
    std::vector<WalkRow<P>> ClubRows(const P& person)
    {
        // Choosing another team may also write two dates. AlsoChanging names them by the labels of
        // their rows, not by their control names, so a renamed label must be changed in both
        // places. The three dates differ in day and year, so a control tied to the wrong date
        // shows up.
        return {
            WalkRow<P>("ClubContracted", "contracted team", &P::GetContractedTeam,
                FreeClub(person, 3)->GetMainTeam())
                .AlsoChanging({ "club date joined", "club contract started" }),
            { "ClubDateJoined", "club date joined", &P::GetClubDateJoined, Day(11, 2020) },
            { "ClubContractStarted", "club contract started", &P::GetClubContractStarted, Day(12, 2021) },
            { "ClubContractExpires", "club contract expires", &P::GetClubContractExpires, Day(13, 2022) },
            { "ClubFullTime", "full time", &P::IsClubFullTime, !person.IsClubFullTime() },
            { "ClubWage", "club wage", &P::GetClubWage, 6100 },
        };
    }
    static std::vector<WalkRow<P>> BonusRows()
    {
        // No two of these values are the same, so a control that writes a neighbour's field cannot
        // pass by chance.
        return {
            { "AppearanceBonus", "appearance bonus", &P::GetAppearanceBonus, 550 },
            { "GoalBonus", "goal bonus", &P::GetGoalBonus, 1100 },
            { "PromotionWageIncrease", "promotion wage rise", &P::GetPromotionWageIncrease, 35 },
            { "RelegationWageDecrease", "relegation wage drop", &P::GetRelegationWageDecrease, 45 },
            { "YearlyWageIncrease", "yearly wage rise", &P::GetYearlyWageIncrease, 20 },
            { "MinimumFee", "minimum fee", &P::GetMinimumFee, 2600000 },
            { "RelegationReleaseFee", "relegation release fee", &P::GetRelegationReleaseFee, 1850000 },
            { "NonPromotionReleaseFee", "non-promotion release fee", &P::GetNonPromotionReleaseFee, 3350000 },
            { "SquadNumber", "squad number", &P::GetSquadNumber, 44 },
        };
    }
    // The contracted nation is picked and cleared in LinksRefreshThePanel:
    // a built world has too few national teams to pick another.
    static std::vector<WalkRow<P>> NationRows()
    {
        // These controls need a contracted nation, so the tests call ContractToNation before they
        // walk the rows.
        return {
            { "NationDateJoined", "nation date joined", &P::GetNationDateJoined, Day(21, 2020) },
            { "NationContractStarted", "nation contract started", &P::GetNationContractStarted,
                Day(22, 2021) },
            { "NationContractExpires", "nation contract expires", &P::GetNationContractExpires,
                Day(23, 2022) },
            { "NationWage", "nation wage", &P::GetNationWage, 7300 },
        };
    }
    std::vector<WalkRow<P>> FutureTransferRows(const P& person)
    {
        // The box has no field of its own: it is ticked while the new job is not 0, which the
        // lambda works out. Unticking it sets the job to 0, so that row has to allow for the job
        // changing too.
        return {
            { "FutureTransferClub", "future transfer club", &P::GetFutureTransferClub, FreeClub(person, 11) },
            { "FutureTransferDate", "future transfer date", &P::GetFutureTransferDate, Day(31, 2020) },
            { "FutureTransferFee", "future transfer fee", &P::GetFutureTransferFee, 4300000 },
            { "FutureTransferWage", "future transfer wage", &P::GetFutureTransferWage, 8400 },
            { "FutureTransferEndDate", "future transfer end", &P::GetFutureTransferEndDate, Day(32, 2023) },
            WalkRow<P>(
                "FutureTransferNewJobEnable", "future transfer has a new job",
                [](const P& p) { return p.GetFutureTransferNewJob() != 0; }, false)
                .AlsoChanging({ "future transfer job" }),
        };
    }
    static void Append(std::vector<WalkRow<P>>& rows, const std::vector<WalkRow<P>>& more)
    {
        // The groups keep the order in which they are appended.
        rows.insert(rows.end(), more.begin(), more.end());
    }

    DatabaseRecordPanel* m_contract = nullptr;
};

} // namespace

// A player: the club contract with its bonuses and clauses, the
// co-ownership, the loan and the future transfer.
TEST_F(PersonContractWalkTest, Player)
{
    ASSERT_NE(m_contract, nullptr);
    // The loan details are enabled only while there is a loan club, so the rule asks for one as
    // well as for the player part.
    P* player = FirstWith([](const P& p) { return OfType(P::kPlayer)(p) && p.GetLoanClub() != nullptr; });
    ASSERT_NE(player, nullptr);
    std::vector<WalkRow<P>> rows = ClubRows(*player);
    Append(rows, BonusRows());
    // All the free clubs are picked before the walk begins, so they are compared with the links
    // the player starts with and not with values entered by earlier rows.
    Append(rows,
        {
            { "CoownedBy", "co-owned by", &P::GetCoownedBy, FreeClub(*player, 5) },
            { "CoownWage", "co-owner's wage", &P::GetCoownWage, 1700 },
            { "LoanClub", "loan club", &P::GetLoanClub, FreeClub(*player, 7) },
            { "LoanStartDate", "loan start", &P::GetLoanStartDate, Day(41, 2020) },
            { "LoanEndDate", "loan end", &P::GetLoanEndDate, Day(42, 2021) },
            { "LoanCanBeRecalled", "loan can be recalled", &P::CanLoanBeRecalled,
                !player->CanLoanBeRecalled() },
            { "LoanSquadNumber", "loan squad number", &P::GetLoanSquadNumber, 37 },
            { "LoanFutureCash", "loan future fee", &P::GetLoanFutureCash, 750000 },
            { "LoanWagesPercentage", "loan wages paid", &P::GetLoanWagesPercentage, 80 },
        });
    // The row for the new job itself is left out here and added by the two tests of people who are
    // staff.
    Append(rows, FutureTransferRows(*player));
    WalkControls(PersonTarget(m_contract, player), rows);
}

// A player who is staff too: the club contract with a job of either kind,
// the nation contract and the future transfer with its new job.
TEST_F(PersonContractWalkTest, PlayerAndStaff)
{
    ASSERT_NE(m_contract, nullptr);
    P* person = FirstWith(
        [](const P& p) { return OfType(P::kPlayerNonPlayer)(p) && p.GetContractedTeam() != nullptr; });
    ASSERT_NE(person, nullptr);
    // The search asks only for a club contract, so the nation contract is added here, before the
    // rows that edit it.
    ContractToNation(*person);
    std::vector<WalkRow<P>> rows = ClubRows(*person);
    rows.push_back({ "ClubJob", "club job", &P::GetClubJob, 3 });
    Append(rows, BonusRows());
    Append(rows, NationRows());
    // ContractToNation left the job at 14, so 20 is a change.
    rows.push_back({ "NationJob", "nation job", &P::GetNationJob, 20 });
    Append(rows, FutureTransferRows(*person));
    // The job list is disabled once the new job is 0. This row therefore relies on the person's
    // bytes being put back after the earlier row that unticks the box.
    rows.push_back({ "FutureTransferNewJob", "future transfer job", &P::GetFutureTransferNewJob, 21 });
    WalkControls(PersonTarget(m_contract, person), rows);
}

// Staff: the club post and the nation contract.
TEST_F(PersonContractWalkTest, Staff)
{
    ASSERT_NE(m_contract, nullptr);
    P* person
        = FirstWith([](const P& p) { return OfType(P::kNonPlayer)(p) && p.GetContractedTeam() != nullptr; });
    ASSERT_NE(person, nullptr);
    // A known job is set and read back, so that entering 2 below is sure to be a change from 16.
    person->SetClubJob(16);
    ASSERT_EQ(person->GetClubJob(), 16);
    ContractToNation(*person);
    std::vector<WalkRow<P>> rows = ClubRows(*person);
    rows.push_back({ "ClubJob", "club job", &P::GetClubJob, 2 });
    // Staff get no bonus rows: their walk goes from the club post straight to the nation contract.
    Append(rows, NationRows());
    rows.push_back({ "NationJob", "nation job", &P::GetNationJob, 20 });
    Append(rows, FutureTransferRows(*person));
    rows.push_back({ "FutureTransferNewJob", "future transfer job", &P::GetFutureTransferNewJob, 20 });
    WalkControls(PersonTarget(m_contract, person), rows);
}

// The links the user sets and clears decide what the panel enables, each
// at once: the contracted team, the co-owner, the loan club, the contracted
// nation and its job, the future transfer and its new job.
TEST_F(PersonContractWalkTest, LinksRefreshThePanel)
{
    ASSERT_NE(m_contract, nullptr);
    P* player = FirstWith([](const P& p) { return OfType(P::kPlayer)(p) && p.GetLoanClub() != nullptr; });
    ASSERT_NE(player, nullptr);
    // The player is shown once. None of the checks on him below calls SetRecord again, so each
    // change of enabling has to come from the entry itself.
    m_contract->SetRecord(player);
    // The list is a named variable because its array lives as long as the variable does, which
    // lets several checks use it.
    const std::initializer_list<const char*> loanDetails = { "LoanStartDate", "LoanEndDate",
        "LoanCanBeRecalled", "LoanSquadNumber", "LoanFutureCash", "LoanWagesPercentage" };
    ExpectEnabled(loanDetails, true);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "LoanClub"), WalkValue::NoRecord()));
    EXPECT_EQ(player->GetLoanClub(), nullptr);
    ExpectEnabled(loanDetails, false);
    // Clearing the club also resets what the details show: -1 for the squad number and the fee, 0
    // for the percentage and the null date for the start.
    EXPECT_EQ(ShownValue(FindNamed(m_contract, "LoanSquadNumber"), WalkValue::kNumber), WalkValue(-1));
    EXPECT_EQ(ShownValue(FindNamed(m_contract, "LoanFutureCash"), WalkValue::kNumber), WalkValue(-1));
    EXPECT_EQ(ShownValue(FindNamed(m_contract, "LoanWagesPercentage"), WalkValue::kNumber), WalkValue(0));
    EXPECT_EQ(ShownValue(FindNamed(m_contract, "LoanStartDate"), WalkValue::kDate),
        WalkValue(ShortDate::GetNullDate()));
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "LoanClub"), FreeClub(*player, 2)));
    ExpectEnabled(loanDetails, true);

    // The rule asked only for a loan club. This check also confirms that the player has a co-owner
    // to clear.
    ExpectEnabled({ "CoownWage" }, true);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "CoownedBy"), WalkValue::NoRecord()));
    ExpectEnabled({ "CoownWage" }, false);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "CoownedBy"), FreeClub(*player, 4)));
    ExpectEnabled({ "CoownWage" }, true);

    // The box and the number go together: unticking turns the job to 0 and disables the list, and
    // ticking again gives job 1, not the job the player had before.
    ExpectEnabled({ "FutureTransferNewJob" }, true);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "FutureTransferNewJobEnable"), false));
    EXPECT_EQ(player->GetFutureTransferNewJob(), 0);
    ExpectEnabled({ "FutureTransferNewJob" }, false);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "FutureTransferNewJobEnable"), true));
    EXPECT_EQ(player->GetFutureTransferNewJob(), 1) << "the first job the list offers";
    ExpectEnabled({ "FutureTransferNewJob" }, true);
    const std::initializer_list<const char*> transferDetails = { "FutureTransferDate", "FutureTransferFee",
        "FutureTransferWage", "FutureTransferEndDate", "FutureTransferNewJobEnable", "FutureTransferNewJob" };
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "FutureTransferClub"), WalkValue::NoRecord()));
    ExpectEnabled(transferDetails, false);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "FutureTransferClub"), FreeClub(*player, 6)));
    // The new job list is missing from this group because it depends on its own box as well as on
    // the club.
    ExpectEnabled({ "FutureTransferDate", "FutureTransferFee", "FutureTransferWage", "FutureTransferEndDate",
                      "FutureTransferNewJobEnable" },
        true);

    // The co-owner belongs to this group, as it can be chosen only while there is a contracted
    // team.
    const std::initializer_list<const char*> clubDetails = { "ClubDateJoined", "ClubContractStarted",
        "ClubContractExpires", "ClubFullTime", "ClubWage", "CoownedBy", "AppearanceBonus", "GoalBonus",
        "PromotionWageIncrease", "RelegationWageDecrease", "YearlyWageIncrease", "MinimumFee",
        "RelegationReleaseFee", "NonPromotionReleaseFee", "SquadNumber" };
    ExpectEnabled(clubDetails, true);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "ClubContracted"), WalkValue::NoRecord()));
    EXPECT_EQ(player->GetContractedTeam(), nullptr);
    ExpectEnabled(clubDetails, false);
    // The team picker must stay enabled or the user could not set a team again, and the job list
    // does not depend on the team either.
    ExpectEnabled({ "ClubContracted", "ClubJob" }, true);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "ClubContracted"), FreeClub(*player, 8)->GetMainTeam()));
    ExpectEnabled(
        { "ClubDateJoined", "ClubContractStarted", "ClubContractExpires", "ClubWage", "CoownedBy" }, true);

    // This person already has a nation in the database, so ContractToNation is not needed.
    P* staff = FirstWith(
        [](const P& p) { return OfType(P::kNonPlayer)(p) && p.GetContractedNation() != nullptr; });
    ASSERT_NE(staff, nullptr);
    m_contract->SetRecord(staff);
    const std::initializer_list<const char*> nationContract
        = { "NationContractStarted", "NationContractExpires", "NationWage" };
    ExpectEnabled(nationContract, true);
    // Someone who only works as staff cannot be on loan, so both the tab and its club are
    // disabled.
    ExpectEnabled({ "LoanTab", "LoanClub" }, false);
    // The job list writes only a job that differs.
    Database* db = Database::Get();
    // The entries above count as changes too, so the flag is cleared before the job is entered.
    db->SetModified(false);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "NationJob"), staff->GetNationJob()));
    EXPECT_FALSE(db->IsModified());
    // The person's job must not be 4 already, or this entry would write nothing and the flag would
    // stay clear.
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "NationJob"), 4));
    EXPECT_EQ(staff->GetNationJob(), 4);
    EXPECT_TRUE(db->IsModified());
    ExpectEnabled(nationContract, false); // a job without a contract
    // The joining date follows the nation and not the job: it stays enabled with job 4, goes when
    // the nation is cleared and returns with a new one.
    ExpectEnabled({ "NationDateJoined" }, true);
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "NationContracted"), WalkValue::NoRecord()));
    ExpectEnabled({ "NationDateJoined" }, false);
    // The nation found may be the one just cleared, which does no harm because the link is empty
    // by now.
    ASSERT_TRUE(EnterValue(FindNamed(m_contract, "NationContracted"), OtherNation(19)));
    ExpectEnabled({ "NationDateJoined" }, true);
}

// An official works under no contract: the club and nation job lists are
// empty and every tab but the club's is disabled.
TEST_F(PersonContractWalkTest, OfficialHasNoContract)
{
    ASSERT_NE(m_contract, nullptr);
    P* official = FirstWith(OfType(P::kOfficial));
    ASSERT_NE(official, nullptr);
    // An official's own sections do not include the contract, so the test puts him into the panel
    // directly to see how it copes.
    m_contract->SetRecord(official);
    ExpectEnabled({ "NationContractTab", "LoanTab", "FutureTransferTab", "FutureTransferClub" }, false);
    // A count of 0 means that the lists do not even offer an entry for having no job.
    EXPECT_EQ(dynamic_cast<wxComboBox*>(FindNamed(m_contract, "ClubJob"))->GetCount(), 0u);
    EXPECT_EQ(dynamic_cast<wxComboBox*>(FindNamed(m_contract, "NationJob"))->GetCount(), 0u);
}
