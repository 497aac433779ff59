/*
 * Builds one table of field rows for a person's contracts and hands it to the panel base in the
 * constructor. Four functions each return the rows of one part, and ContractFields joins them.
 * Small predicates over the person decide which rows are enabled; they keep no state, so each
 * answer comes from the person's present links, type and jobs. The link pickers, the club and
 * nation jobs and the new-job box carry AfterChange::kRefresh because predicates read what they
 * write; without it, dependent rows would keep their earlier state after a change.
 */
#include "panels/people/career/PersonContractPanel.h"

#include "panels/binding/Fields.h"
#include "panels/people/JobChoices.h"
#include "panels/people/career/ClubTeamFilter.h"
#include "people/JobCodes.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

namespace {

using F = Fields<ActualPerson>;

// The links and kinds the enabling follows.
bool Contracted(const ActualPerson& person) { return person.GetContractedTeam() != nullptr; }
// Asks for the contract itself, while Contracted asks for the team link. The bonuses and clauses
// need both questions, one for holding a value and one for being enabled.
bool HoldsClubContract(const ActualPerson& person) { return person.GetClubContract() != nullptr; }
// A team alone is not enough, the job must be a contracted one too. With a team set and a job that
// IsContractedJob refuses, the joining date stays enabled while the contract dates, full-time box
// and wage are disabled.
bool WithClubContract(const ActualPerson& person) { return Contracted(person) && IsContractedJob(person.GetClubJob()); }
// Passes true where OnlyPlayingAtClub passes false, so the two are not interchangeable: the loan
// tab, bonuses and clauses follow this test, the co-ownership rows follow the other.
bool Playing(const ActualPerson& person) { return person.IsPlayer(true); }
bool PlayingAtClub(const ActualPerson& person) { return Playing(person) && Contracted(person); }
bool OnlyPlayingAtClub(const ActualPerson& person) { return person.IsPlayer(false) && Contracted(person); }
bool Staff(const ActualPerson& person) { return person.IsNonPlayer(true); }
// Includes the Staff test, so a national team link on a person who fails it does not enable the
// dates or the wage.
bool AtNation(const ActualPerson& person) { return Staff(person) && person.GetContractedNation() != nullptr; }
bool WithNationContract(const ActualPerson& person) { return AtNation(person) && IsContractedJob(person.GetNationJob()); }
// Looks at the loan club alone; whether a loan can be picked at all is decided by Playing, on the
// tab and on the club picker.
bool OnLoan(const ActualPerson& person) { return person.GetLoanClub() != nullptr; }
bool NotOfficial(const ActualPerson& person) { return !person.IsOfficial(); }
bool Transferring(const ActualPerson& person) { return person.GetFutureTransferClub() != nullptr; }
// Job code 0 stands for no new job. The job list therefore needs both a transfer club and a ticked
// box, as the box is ticked exactly when the code is not 0.
bool WithNewJob(const ActualPerson& person) { return Transferring(person) && person.GetFutureTransferNewJob() != 0; }

// Ticking the box gives the future transfer the first job its list
// offers; clearing it takes the job away.
bool HasNewJob(const ActualPerson& person) { return person.GetFutureTransferNewJob() != 0; }
// The box has no flag of its own: its state is the job code, read by HasNewJob and written here.
// If the first job on offer has code 5, ticking stores 5 and HasNewJob turns true; clearing stores
// 0 and it turns false again.
void SetNewJob(ActualPerson& person, bool enable)
{
    if (!enable) {
        person.SetFutureTransferNewJob(0);
        return;
    }
    // The list is worked out from this person at the time of the tick, so the job given is one
    // that the row below also offers.
    const ChoiceList jobs = FutureTransferJobChoices(person);
    // The guard is needed because front() requires an element. With no jobs on offer nothing is
    // written, and the box reads as it did before.
    if (!jobs.empty())
        person.SetFutureTransferNewJob(static_cast<uint8_t>(jobs.front().first));
}

// A bonus or clause of the club contract: set while the person plays at
// the club, and held only by a person with a club contract.
template <class Get, class Set> Field<ActualPerson> ContractTerm(const char* name, Get get, Set set)
{
    // The two conditions can disagree: a player with a team but no club contract has the row
    // enabled while it shows as not set. Get and Set are template parameters because the terms'
    // accessors need not share one value type.
    return F::SpinPanel(name, get, set).EnabledWhen(&PlayingAtClub).HeldWhen(&HoldsClubContract);
}

// In every part of the contract a change of link or job changes what the
// lists offer and what is enabled: its row shows the panel again. The
// bonuses and clauses are the club contract's: a person without one shows
// none of them set.
FieldTable<ActualPerson> ClubFields()
{
    // The first two rows steer the rest: the team feeds Contracted, and the job is tested on top
    // of it by WithClubContract. The co-owner likewise steers the wage row after it, which is why
    // that picker refreshes the panel as well.
    return {
        F::FilteredPicker("ClubContracted", &Database::GetTeamTable, &MakeClubTeamFilter,
            &ActualPerson::GetContractedTeam, &ActualPerson::SetContractedTeam)
            .After(AfterChange::kRefresh),
        F::RebuiltChoice("ClubJob", &ClubJobChoices, &ActualPerson::GetClubJob, &ActualPerson::SetClubJob,
            ChoiceWrite::kWhenDifferent)
            .After(AfterChange::kRefresh),
        F::Date("ClubDateJoined", &ActualPerson::GetClubDateJoined, &ActualPerson::SetClubDateJoined)
            .EnabledWhen(&Contracted),
        F::Date("ClubContractStarted", &ActualPerson::GetClubContractStarted,
            &ActualPerson::SetClubContractStarted)
            .EnabledWhen(&WithClubContract),
        F::Date("ClubContractExpires", &ActualPerson::GetClubContractExpires,
            &ActualPerson::SetClubContractExpires)
            .EnabledWhen(&WithClubContract),
        F::Check("ClubFullTime", &ActualPerson::IsClubFullTime, &ActualPerson::SetClubFullTime)
            .EnabledWhen(&WithClubContract),
        F::Spin("ClubWage", &ActualPerson::GetClubWage, &ActualPerson::SetClubWage)
            .EnabledWhen(&WithClubContract),
        F::Picker(
            "CoownedBy", &Database::GetClubTable, &ActualPerson::GetCoownedBy, &ActualPerson::SetCoownedBy)
            .EnabledWhen(&OnlyPlayingAtClub)
            .After(AfterChange::kRefresh),
        F::Spin("CoownWage", &ActualPerson::GetCoownWage, &ActualPerson::SetCoownWage)
            .EnabledWhen([](const ActualPerson& person) {
                // Repeats the picker's own condition and adds the co-owner, so the wage is
                // disabled both for a person who cannot be co-owned and for one who has no
                // co-owner yet.
                return OnlyPlayingAtClub(person) && person.GetCoownedBy() != nullptr;
            }),
        ContractTerm("AppearanceBonus", &ActualPerson::GetAppearanceBonus, &ActualPerson::SetAppearanceBonus),
        ContractTerm("GoalBonus", &ActualPerson::GetGoalBonus, &ActualPerson::SetGoalBonus),
        ContractTerm("PromotionWageIncrease", &ActualPerson::GetPromotionWageIncrease,
            &ActualPerson::SetPromotionWageIncrease),
        ContractTerm("RelegationWageDecrease", &ActualPerson::GetRelegationWageDecrease,
            &ActualPerson::SetRelegationWageDecrease),
        ContractTerm(
            "YearlyWageIncrease", &ActualPerson::GetYearlyWageIncrease, &ActualPerson::SetYearlyWageIncrease),
        ContractTerm("MinimumFee", &ActualPerson::GetMinimumFee, &ActualPerson::SetMinimumFee),
        ContractTerm("RelegationReleaseFee", &ActualPerson::GetRelegationReleaseFee,
            &ActualPerson::SetRelegationReleaseFee),
        ContractTerm("NonPromotionReleaseFee", &ActualPerson::GetNonPromotionReleaseFee,
            &ActualPerson::SetNonPromotionReleaseFee),
        ContractTerm("SquadNumber", &ActualPerson::GetSquadNumber, &ActualPerson::SetSquadNumber),
    };
}

FieldTable<ActualPerson> NationFields()
{
    // Enabling narrows in three steps: Staff opens the tab, the nation and the job; a nation then
    // opens the joining date; a contracted job on top of that opens the contract dates and the
    // wage. Each later predicate includes the earlier ones.
    return {
        F::Window("NationContractTab").EnabledWhen(&Staff),
        F::Picker("NationContracted", &Database::GetNationTable, &ActualPerson::GetContractedNation,
            &ActualPerson::SetContractedNation)
            .EnabledWhen(&Staff)
            .After(AfterChange::kRefresh),
        F::RebuiltChoice("NationJob", &NationJobChoices, &ActualPerson::GetNationJob,
            &ActualPerson::SetNationJob, ChoiceWrite::kWhenDifferent)
            .EnabledWhen(&Staff)
            .After(AfterChange::kRefresh),
        F::Date("NationDateJoined", &ActualPerson::GetNationDateJoined, &ActualPerson::SetNationDateJoined)
            .EnabledWhen(&AtNation),
        F::Date("NationContractStarted", &ActualPerson::GetNationContractStarted,
            &ActualPerson::SetNationContractStarted)
            .EnabledWhen(&WithNationContract),
        F::Date("NationContractExpires", &ActualPerson::GetNationContractExpires,
            &ActualPerson::SetNationContractExpires)
            .EnabledWhen(&WithNationContract),
        F::Spin("NationWage", &ActualPerson::GetNationWage, &ActualPerson::SetNationWage)
            .EnabledWhen(&WithNationContract),
    };
}

FieldTable<ActualPerson> LoanFields()
{
    // Playing governs the tab and the club picker, and the picked club governs all the terms.
    // Setting or clearing the club must refresh the panel, or the terms would not follow it.
    return {
        F::Window("LoanTab").EnabledWhen(&Playing),
        F::Picker("LoanClub", &Database::GetClubTable, &ActualPerson::GetLoanClub, &ActualPerson::SetLoanClub)
            .EnabledWhen(&Playing)
            .After(AfterChange::kRefresh),
        F::Date("LoanStartDate", &ActualPerson::GetLoanStartDate, &ActualPerson::SetLoanStartDate)
            .EnabledWhen(&OnLoan),
        F::Date("LoanEndDate", &ActualPerson::GetLoanEndDate, &ActualPerson::SetLoanEndDate)
            .EnabledWhen(&OnLoan),
        F::Check("LoanCanBeRecalled", &ActualPerson::CanLoanBeRecalled, &ActualPerson::SetLoanCanBeRecalled)
            .EnabledWhen(&OnLoan),
        F::SpinPanel("LoanSquadNumber", &ActualPerson::GetLoanSquadNumber, &ActualPerson::SetLoanSquadNumber)
            .EnabledWhen(&OnLoan),
        F::SpinPanel("LoanFutureCash", &ActualPerson::GetLoanFutureCash, &ActualPerson::SetLoanFutureCash)
            .EnabledWhen(&OnLoan),
        F::Spin("LoanWagesPercentage", &ActualPerson::GetLoanWagesPercentage,
            &ActualPerson::SetLoanWagesPercentage)
            .EnabledWhen(&OnLoan),
    };
}

FieldTable<ActualPerson> FutureTransferFields()
{
    // There are two levels of dependence here: the club enables the terms and the new-job box, and
    // the box enables the job list. Both the club and the box therefore refresh the panel.
    return {
        F::Window("FutureTransferTab").EnabledWhen(&NotOfficial),
        F::Picker("FutureTransferClub", &Database::GetClubTable, &ActualPerson::GetFutureTransferClub,
            &ActualPerson::SetFutureTransferClub)
            .EnabledWhen(&NotOfficial)
            .After(AfterChange::kRefresh),
        F::Date(
            "FutureTransferDate", &ActualPerson::GetFutureTransferDate, &ActualPerson::SetFutureTransferDate)
            .EnabledWhen(&Transferring),
        F::SpinPanel(
            "FutureTransferFee", &ActualPerson::GetFutureTransferFee, &ActualPerson::SetFutureTransferFee)
            .EnabledWhen(&Transferring),
        F::SpinPanel(
            "FutureTransferWage", &ActualPerson::GetFutureTransferWage, &ActualPerson::SetFutureTransferWage)
            .EnabledWhen(&Transferring),
        F::Date("FutureTransferEndDate", &ActualPerson::GetFutureTransferEndDate,
            &ActualPerson::SetFutureTransferEndDate)
            .EnabledWhen(&Transferring),
        F::Check("FutureTransferNewJobEnable", &HasNewJob, &SetNewJob)
            .EnabledWhen(&Transferring)
            .After(AfterChange::kRefresh),
        F::RebuiltChoice("FutureTransferNewJob", &FutureTransferJobChoices,
            &ActualPerson::GetFutureTransferNewJob, &ActualPerson::SetFutureTransferNewJob,
            ChoiceWrite::kWhenDifferent)
            .EnabledWhen(&WithNewJob),
    };
}

// Returns the rows in the order club, nation, loan, future transfer, as one table by value.
FieldTable<ActualPerson> ContractFields()
{
    FieldTable<ActualPerson> table = ClubFields();
    // The parts are taken as function pointers so that one loop can call and append them. A
    // further part has to be added to this list, or its rows never reach the panel.
    for (FieldTable<ActualPerson> (*part)() : { &NationFields, &LoanFields, &FutureTransferFields }) {
        // The rows are kept in a local because begin() and end() must come from the same table;
        // calling part() for each would give iterators into two different temporaries.
        FieldTable<ActualPerson> rows = part();
        table.insert(table.end(), rows.begin(), rows.end());
    }
    return table;
}

} // namespace

PersonContractPanel::PersonContractPanel(wxWindow* parent)
    : PersonPanel(parent, "PersonContractPanel", vex::Section::kPersonContract, ContractFields())
{
}
