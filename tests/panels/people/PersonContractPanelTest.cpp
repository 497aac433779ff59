/*
 * Checks the contract panel of a person: which jobs its lists offer, which controls are enabled,
 * and how edits reach the contract, the loan and the future transfer. SetUp makes one panel for
 * each test; a test then arranges a person through its setters, hands it over with SetRecord and
 * inspects the named controls, or edits through the controls and reads the person back. Persons
 * are looked up by type, so cases of one type can work on the same person, and Unlink takes off
 * the links an earlier step may have left. The contracted team is not among those links and has to
 * be set wherever it matters.
 */
#include "panels/people/PersonPanelFixture.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "people/Contract.h"
#include "people/ContractList.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>

#include <string>

namespace {

using Codes = std::vector<int>;
using P = ActualPerson;

// The codes a job list offers, in its order.
Codes ListedCodes(wxComboBox* box)
{
    // An item without a code is passed over instead of failing, so the result can be shorter than
    // the box. The item order is kept because callers compare whole vectors.
    Codes codes;
    for (unsigned i = 0; i < box->GetCount(); ++i)
        if (const uint8_t* code = TemplateClientData<uint8_t>::Find(box->GetClientObject(i)))
            codes.push_back(*code);
    return codes;
}

// The controls whose enabling the cases below check.
const char* const kProbes[] = { "ClubContracted", "ClubJob", "ClubDateJoined", "ClubContractStarted",
    "ClubContractExpires", "ClubFullTime", "ClubWage", "CoownedBy", "CoownWage", "AppearanceBonus", "GoalBonus",
    "PromotionWageIncrease", "RelegationWageDecrease", "YearlyWageIncrease", "MinimumFee", "RelegationReleaseFee",
    "NonPromotionReleaseFee", "SquadNumber", "NationContractTab", "NationContracted", "NationJob", "NationDateJoined", "NationContractStarted", "NationWage",
    "LoanTab", "LoanClub", "LoanStartDate", "LoanFutureCash", "FutureTransferTab", "FutureTransferClub",
    "FutureTransferDate", "FutureTransferNewJobEnable", "FutureTransferNewJob" };

class PersonContractPanelTest : public PersonPanelFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, as MakePanel belongs to it. A fatal failure here keeps
        // the test body from running with a null panel.
        PersonPanelFixture::SetUp();
        m_contract = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonContract);
        ASSERT_NE(m_contract, nullptr);
    }
    wxComboBox* Box(const char* name) const { return Named<wxComboBox>(m_contract, name); }
    // The first club that is neither of the clubs given.
    static Club* OtherClub(const Club* a, const Club* b = nullptr)
    {
        // Takes the clubs in table order and passes over those without a main team, so the result
        // can always supply a team. With clubs A, B and C that have one, leaving out A gives B,
        // and leaving out A and B gives C. Null leaves out nothing, and the result is null when no
        // club is left.
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetClubTable()))
            if (record != a && record != b && static_cast<Club*>(record)->GetMainTeam() != nullptr)
                return static_cast<Club*>(record);
        return nullptr;
    }
    // Starts from the first club with a main team and needs one to exist. Callers here use the
    // default, so they get that club's team 0 and cases share the same club.
    static Team* ClubTeam(size_t skip = 0) { return OtherClub(nullptr)->GetTeam(skip); }
    static Nation* NationWithTeam()
    {
        // The contract with a nation is set by the nation itself, but one without a main team is
        // not used.
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetNationTable()))
            if (static_cast<Nation*>(record)->GetMainTeam() != nullptr)
                return static_cast<Nation*>(record);
        return nullptr;
    }
    // Takes the person off every link the enabling follows.
    static void Unlink(P& person)
    {
        // The contracted team and the club job stay as they are. The nation is cleared only for a
        // person with a staff side, since the link belongs to that side.
        person.SetLoanClub(nullptr);
        person.SetFutureTransferClub(nullptr);
        person.SetCoownedBy(nullptr);
        if (person.IsNonPlayer(true))
            person.SetContractedNation(nullptr);
    }

    DatabaseRecordPanel* m_contract = nullptr;
};

} // namespace

// Each person type is offered the jobs it may hold, in code order; the
// national team's list only to a person with the staff side, the future
// transfer's without the board's posts.
TEST_F(PersonContractPanelTest, JobListsFollowThePersonType)
{
    // One person type with the codes expected in the club, nation and future transfer lists, in
    // the order of the items.
    struct Case
    {
        uint8_t type;
        Codes club;
        Codes nation;
        Codes future;
    };
    // For a non-player the future list is the club list without 4, 6, 8, 10 and 24, and the same
    // five are missing for a playing non-player. The nation list has 36, 38 and 40, which no club
    // list offers, and lacks 48. A playing non-player adds 1 and the odd codes such as 3 and 17,
    // each one above a code the non-player also has.
    const Case cases[] = {
        { P::kPlayer, { 1 }, {}, { 1 } },
        { P::kNonPlayer, { 2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 26, 34, 48, 54 },
            { 2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 26, 34, 36, 38, 40, 54 }, { 2, 12, 14, 16, 20, 26, 34, 48, 54 } },
        { P::kPlayerNonPlayer,
            { 1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 17, 20, 21, 24, 26, 27, 34, 35, 48, 49, 54, 55 },
            { 2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 26, 34, 36, 38, 40, 54 },
            { 1, 2, 3, 12, 14, 16, 17, 20, 21, 26, 27, 34, 35, 48, 49, 54, 55 } },
    };
    for (const Case& c : cases) {
        // The type is a byte and would be printed as a character, so it is turned into an int to
        // be readable in a failure message.
        SCOPED_TRACE(int(c.type));
        P* person = FirstWith(OfType(c.type));
        ASSERT_NE(person, nullptr);
        // The same panel shows each type in turn, so the lists have to be rebuilt for every record
        // and keep nothing of the type before.
        m_contract->SetRecord(person);
        EXPECT_EQ(ListedCodes(Box("ClubJob")), c.club);
        EXPECT_EQ(ListedCodes(Box("NationJob")), c.nation);
        EXPECT_EQ(ListedCodes(Box("FutureTransferNewJob")), c.future);
    }
    // The official comes last, right after the type with the longest lists, so empty boxes show
    // that the old items were removed.
    m_contract->SetRecord(FirstWith(OfType(P::kOfficial)));
    EXPECT_EQ(Box("ClubJob")->GetCount(), 0u);
    EXPECT_EQ(Box("NationJob")->GetCount(), 0u);
}

// What is enabled follows the person type and the links present: each case
// names the controls it expects enabled; every other one is disabled. The
// picker of the contracted team and the club job are never disabled.
TEST_F(PersonContractPanelTest, EnablingFollowsTheTypeAndTheLinks)
{
    // A case prepares the person through setUp before the panel sees it. The set is exact: a name
    // left out of it is expected to be disabled.
    struct Case
    {
        const char* what;
        uint8_t type;
        std::function<void(P&)> setUp;
        std::set<std::string> enabled;
    };
    const std::set<std::string> always = { "ClubContracted", "ClubJob" };
    // Takes the names by value, so each case gets its own set with the two constant names added.
    auto with = [&always](std::set<std::string> more) {
        more.insert(always.begin(), always.end());
        return more;
    };
    // The club contract's bonuses, clauses and squad number: a player's.
    const std::set<std::string> terms = { "AppearanceBonus", "GoalBonus", "PromotionWageIncrease",
        "RelegationWageDecrease", "YearlyWageIncrease", "MinimumFee", "RelegationReleaseFee",
        "NonPromotionReleaseFee", "SquadNumber" };
    // Adds the player's terms and passes the result on to the lambda above, so the two constant
    // names are included here too.
    auto withTerms = [&with, &terms](std::set<std::string> more) {
        more.insert(terms.begin(), terms.end());
        return with(std::move(more));
    };
    const Case cases[] = {
        { "an official", P::kOfficial, [](P&) {}, always },
        { "a player without a team", P::kPlayer, [](P& p) { p.SetContractedTeam(nullptr); },
            with({ "LoanTab", "LoanClub", "FutureTransferTab", "FutureTransferClub" }) },
        { "a player at a club, on loan", P::kPlayer,
            [](P& p) {
                // The team has to be set first: the loan club is chosen as a club other than the
                // contracted one, which is read back from the person.
                p.SetContractedTeam(ClubTeam());
                p.SetLoanClub(OtherClub(p.GetContractedClub()));
            },
            withTerms({ "ClubDateJoined", "ClubContractStarted", "ClubContractExpires", "ClubFullTime", "ClubWage",
                "CoownedBy", "LoanTab", "LoanClub", "LoanStartDate", "LoanFutureCash", "FutureTransferTab",
                "FutureTransferClub" }) },
        { "a co-owned player with a future transfer", P::kPlayer,
            [](P& p) {
                // Each line relies on the one before. With clubs A, B and C the player is under
                // contract at A, co-owned by B and moves to C, so the three links never meet in
                // one club. No new job is set, so only the box that switches it on is expected
                // enabled, not the job list.
                p.SetContractedTeam(ClubTeam());
                p.SetCoownedBy(OtherClub(p.GetContractedClub()));
                p.SetFutureTransferClub(OtherClub(p.GetContractedClub(), p.GetCoownedBy()));
            },
            withTerms({ "ClubDateJoined", "ClubContractStarted", "ClubContractExpires", "ClubFullTime", "ClubWage",
                "CoownedBy", "CoownWage", "LoanTab", "LoanClub", "FutureTransferTab", "FutureTransferClub",
                "FutureTransferDate", "FutureTransferNewJobEnable" }) },
        // A coach holds a club contract with its dates and wage, but no
        // bonus, clause or squad number: those are a player's.
        { "a coach under contract at a club", P::kNonPlayer,
            [](P& p) {
                p.SetContractedTeam(ClubTeam());
                p.SetClubJob(2);
                // Checks the premise of the case: the wage and date controls are expected enabled
                // because job 2 comes with a club contract.
                EXPECT_NE(p.GetClubContract(), nullptr);
            },
            with({ "ClubDateJoined", "ClubContractStarted", "ClubContractExpires", "ClubFullTime", "ClubWage",
                "NationContractTab", "NationContracted", "NationJob", "FutureTransferTab", "FutureTransferClub" }) },
        { "a chairman", P::kNonPlayer,
            [](P& p) {
                // Same person type and same team as the coach above, only the job differs. Job 4
                // has no club contract, so of the contract's controls just the date of joining
                // remains enabled.
                p.SetContractedTeam(ClubTeam());
                p.SetClubJob(4);
            },
            with({ "ClubDateJoined", "NationContractTab", "NationContracted", "NationJob", "FutureTransferTab",
                "FutureTransferClub" }) },
        { "a playing coach at a club and a nation, moving on as manager", P::kPlayerNonPlayer,
            [](P& p) {
                // Brings the links of both sides together: job 3 has the player's terms as well as
                // the staff side, the nation job opens the nation's details, and the stored new
                // job 16 is what enables the list of new jobs.
                p.SetContractedTeam(ClubTeam());
                p.SetClubJob(3);
                p.SetContractedNation(NationWithTeam());
                p.SetNationJob(2);
                p.SetFutureTransferClub(OtherClub(p.GetContractedClub()));
                p.SetFutureTransferNewJob(16);
            },
            withTerms({ "ClubDateJoined", "ClubContractStarted", "ClubContractExpires", "ClubFullTime", "ClubWage",
                "NationContractTab", "NationContracted", "NationJob",
                "NationDateJoined", "NationContractStarted", "NationWage", "LoanTab", "LoanClub",
                "FutureTransferTab", "FutureTransferClub", "FutureTransferDate", "FutureTransferNewJobEnable",
                "FutureTransferNewJob" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P* person = FirstWith(OfType(c.type));
        ASSERT_NE(person, nullptr);
        // The search may return the person an earlier case of this type used, so its links are
        // removed before the case adds its own.
        Unlink(*person);
        c.setUp(*person);
        m_contract->SetRecord(person);
        // Both directions are checked: a listed control that is disabled fails, and so does an
        // enabled one that is not listed.
        for (const char* name : kProbes) {
            wxWindow* control = Named(m_contract, name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(control->IsThisEnabled(), c.enabled.count(name) == 1) << name;
        }
        Unlink(*person);
    }
}

// Picking a loan club creates the loan and enables its details, which edit
// it; clearing the club deletes the loan and shows a person not on loan.
// The same for a future transfer, whose new-job box gives it the first job
// the list offers and takes it away again.
TEST_F(PersonContractPanelTest, ALoanAndAFutureTransferAreCreatedAndEdited)
{
    P* player = FirstWith(OfType(P::kPlayer));
    ASSERT_NE(player, nullptr);
    Unlink(*player);
    // The contracted club has to be known before a loan club is chosen, because the two must
    // differ.
    player->SetContractedTeam(ClubTeam());
    m_contract->SetRecord(player);
    Database* db = Database::Get();
    auto* notebook = Named<wxNotebook>(m_contract, "PersonContractNotebook");

    Club* loanClub = OtherClub(player->GetContractedClub());
    db->SetModified(false);
    EXPECT_TRUE(Pick(m_contract, "LoanClub", loanClub));
    EXPECT_TRUE(db->IsModified());
    ASSERT_NE(player->GetLoan(), nullptr);
    EXPECT_EQ(player->GetLoanClub(), loanClub);
    EXPECT_TRUE(Named(m_contract, "LoanStartDate")->IsThisEnabled());
    EXPECT_TRUE(SetDate(m_contract, "LoanEndDate", ShortDate(150, 2008)));
    // The event carries the 27 without the control itself being changed, so the check on the
    // person shows that the announced value was stored.
    EXPECT_TRUE(SendControlEvent(Named(m_contract, "LoanSquadNumber"), SpinPanelChanged, 27));
    EXPECT_EQ(player->GetLoanEndDate(), ShortDate(150, 2008));
    EXPECT_EQ(player->GetLoanSquadNumber(), 27);
    // Showing the person again makes the panel read the number back from the loan, which closes
    // the circle from control to person to control.
    m_contract->SetRecord(player);
    EXPECT_EQ(Named<SpinCtrlPanel>(m_contract, "LoanSquadNumber")->GetValue(), 27);
    notebook->SetSelection(2);
    TakeScreenshotIfAsked("PersonContractPanelLoan");

    // Picking no club is the way to end the loan. The end date and the numbers must fall back to
    // their unset state, since the loan that held them is gone.
    EXPECT_TRUE(Pick(m_contract, "LoanClub", nullptr));
    EXPECT_EQ(player->GetLoan(), nullptr);
    EXPECT_FALSE(Named(m_contract, "LoanStartDate")->IsThisEnabled());
    EXPECT_FALSE(Named<SpinCtrlPanel>(m_contract, "LoanSquadNumber")->IsSet());
    EXPECT_FALSE(Named<SpinCtrlPanel>(m_contract, "LoanFutureCash")->IsSet());
    EXPECT_EQ(Named<DatePanel>(m_contract, "LoanEndDate")->GetDate(), ShortDate::GetNullDate());

    // This is the club the loan used, as the search runs in table order and the contracted club is
    // unchanged. The loan has been cleared, so only the transfer refers to it now.
    Club* newClub = OtherClub(player->GetContractedClub());
    EXPECT_TRUE(Pick(m_contract, "FutureTransferClub", newClub));
    ASSERT_NE(player->GetFutureTransfer(), nullptr);
    EXPECT_TRUE(SendControlEvent(Named(m_contract, "FutureTransferFee"), SpinPanelChanged, 2500000));
    EXPECT_EQ(player->GetFutureTransferFee(), 2500000);
    auto* newJob = Named<wxCheckBox>(m_contract, "FutureTransferNewJobEnable");
    // A transfer just made carries no new job, so the box starts unticked and the list disabled;
    // only then does ticking it prove anything.
    EXPECT_FALSE(newJob->GetValue());
    EXPECT_FALSE(Box("FutureTransferNewJob")->IsThisEnabled());
    // Setting the tick from code sends no event, so it is sent by hand. A player's list holds the
    // single code 1, which therefore becomes the new job.
    newJob->SetValue(true);
    EXPECT_TRUE(SendCommand(newJob, wxEVT_CHECKBOX, 1));
    EXPECT_EQ(player->GetFutureTransferNewJob(), 1);
    EXPECT_TRUE(Box("FutureTransferNewJob")->IsThisEnabled());
    EXPECT_EQ(Box("FutureTransferNewJob")->GetStringSelection(), wxS("Player"));
    notebook->SetSelection(3);
    TakeScreenshotIfAsked("PersonContractPanelFutureTransfer");

    db->SetModified(false);
    newJob->SetValue(false);
    EXPECT_TRUE(SendCommand(newJob, wxEVT_CHECKBOX, 0));
    EXPECT_TRUE(db->IsModified());
    // A new job of 0 stands for none: the list loses its choice and is disabled, while the
    // transfer itself stays until its club is cleared below.
    EXPECT_EQ(player->GetFutureTransferNewJob(), 0);
    EXPECT_FALSE(Box("FutureTransferNewJob")->IsThisEnabled());
    EXPECT_EQ(Box("FutureTransferNewJob")->GetSelection(), wxNOT_FOUND);

    EXPECT_TRUE(Pick(m_contract, "FutureTransferClub", nullptr));
    EXPECT_EQ(player->GetFutureTransfer(), nullptr);
    EXPECT_FALSE(Named(m_contract, "FutureTransferFee")->IsThisEnabled());
    notebook->SetSelection(0);
}

// Choosing the club job the person holds changes nothing; another job is
// stored and the panel follows it: a chairman's post comes without a
// contract, so the contract's controls are disabled.
TEST_F(PersonContractPanelTest, AnotherClubJobIsStoredAndFollowed)
{
    P* coach = FirstWith(OfType(P::kNonPlayer));
    ASSERT_NE(coach, nullptr);
    Unlink(*coach);
    coach->SetContractedTeam(ClubTeam());
    coach->SetClubJob(2);
    m_contract->SetRecord(coach);
    wxComboBox* jobs = Box("ClubJob");
    ASSERT_EQ(jobs->GetStringSelection(), wxS("Coach"));
    // Checked before the change so that the disabled wage further down is known to come from the
    // new job.
    EXPECT_TRUE(Named(m_contract, "ClubWage")->IsThisEnabled());

    Database* db = Database::Get();
    db->SetModified(false);
    EXPECT_TRUE(SendCommand(jobs, wxEVT_COMBOBOX, jobs->GetSelection()));
    EXPECT_FALSE(db->IsModified());

    // The position is looked up by text because it is not the job code: a non-player's list starts
    // with 2 and 4, so code 4 sits at index 1.
    const int chairman = jobs->FindString(wxS("Chairman"));
    ASSERT_NE(chairman, wxNOT_FOUND);
    jobs->SetSelection(chairman);
    EXPECT_TRUE(SendCommand(jobs, wxEVT_COMBOBOX, chairman));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(coach->GetClubJob(), 4);
    EXPECT_EQ(coach->GetClubContract(), nullptr);
    // The date of joining stays editable without a contract, so it depends on the team and not on
    // the contract that was just removed.
    EXPECT_TRUE(Named(m_contract, "ClubDateJoined")->IsThisEnabled());
    EXPECT_FALSE(Named(m_contract, "ClubWage")->IsThisEnabled());
    EXPECT_EQ(Box("ClubJob")->GetStringSelection(), wxS("Chairman"));
    TakeScreenshotIfAsked("PersonContractPanel");
    // Gives the coach job 2 again, as arranged at the start of the test, instead of leaving a
    // chairman behind.
    coach->SetClubJob(2);
}

// The bonuses and clauses are the club contract's, and each box is ticked
// only for a value the contract holds: after a person whose contract holds
// them all, a person without a contract shows none set (no box ticked
// beside a 0 stored nowhere), and a contract just made, without clauses,
// shows its bonuses and no clause.
TEST_F(PersonContractPanelTest, BonusesAndClausesShowWhatTheContractHolds)
{
    // The names are split in two because a new contract treats them differently: the appearance
    // and goal bonuses show as set, the clauses do not.
    const char* const bonuses[] = { "AppearanceBonus", "GoalBonus", "SquadNumber" };
    const char* const clauses[] = { "PromotionWageIncrease", "RelegationWageDecrease", "YearlyWageIncrease",
        "MinimumFee", "RelegationReleaseFee", "NonPromotionReleaseFee" };
    // A missing control is reported and counted as not set, so the loops go on to the remaining
    // names without using a null pointer.
    auto shownSet = [this](const char* name) {
        auto* spin = Named<SpinCtrlPanel>(m_contract, name);
        EXPECT_NE(spin, nullptr) << name;
        return spin != nullptr && spin->IsSet();
    };
    P* held = FirstWith(OfType(P::kPlayer));
    // The second argument asks for a further match, as the test needs two different players, one
    // with a contract and one without.
    P* without = FirstWith(OfType(P::kPlayer), 1);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(without, nullptr);
    Unlink(*held);
    Unlink(*without);
    // The team comes before the terms, because the contract that stores them belongs to it. The
    // values are all different from 0, so each box has something to show.
    held->SetContractedTeam(ClubTeam());
    held->SetAppearanceBonus(300);
    held->SetGoalBonus(500);
    held->SetSquadNumber(7);
    held->SetPromotionWageIncrease(10);
    held->SetRelegationWageDecrease(5);
    held->SetYearlyWageIncrease(3);
    held->SetMinimumFee(90000);
    held->SetRelegationReleaseFee(40000);
    held->SetNonPromotionReleaseFee(60000);
    without->SetContractedTeam(nullptr);
    // Both premises are fatal: if either player were in the wrong state, the checks on the boxes
    // would say nothing about the panel.
    ASSERT_NE(held->GetClubContract(), nullptr);
    ASSERT_EQ(without->GetClubContract(), nullptr);

    m_contract->SetRecord(held);
    for (const char* name : bonuses)
        EXPECT_TRUE(shownSet(name)) << name;
    for (const char* name : clauses)
        EXPECT_TRUE(shownSet(name)) << name;
    // Shown on the same panel right after the full contract, so a tick left over from the previous
    // player would be caught here.
    m_contract->SetRecord(without);
    for (const char* name : bonuses)
        EXPECT_FALSE(shownSet(name)) << name << " without a contract";
    for (const char* name : clauses)
        EXPECT_FALSE(shownSet(name)) << name << " without a contract";

    // The same player now receives a team and job 1, and with them a contract whose clauses have
    // never been set.
    without->SetContractedTeam(ClubTeam());
    without->SetClubJob(1);
    ASSERT_NE(without->GetClubContract(), nullptr);
    // The contract was made behind the panel's back, so the person is handed over again for the
    // boxes to be worked out anew.
    m_contract->SetRecord(without);
    EXPECT_TRUE(shownSet("AppearanceBonus"));
    EXPECT_TRUE(shownSet("GoalBonus"));
    for (const char* name : clauses)
        EXPECT_FALSE(shownSet(name)) << name << " of a contract without clauses";
}
