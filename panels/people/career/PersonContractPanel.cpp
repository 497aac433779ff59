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
using P = ActualPerson;

// The links and kinds the enabling follows.
bool Contracted(const P& p) { return p.GetContractedTeam() != nullptr; }
bool WithClubContract(const P& p) { return Contracted(p) && IsContractedJob(p.GetClubJob()); }
bool Playing(const P& p) { return p.IsPlayer(true); }
bool PlayingAtClub(const P& p) { return Playing(p) && Contracted(p); }
bool OnlyPlayingAtClub(const P& p) { return p.IsPlayer(false) && Contracted(p); }
bool Staff(const P& p) { return p.IsNonPlayer(true); }
bool AtNation(const P& p) { return Staff(p) && p.GetContractedNation() != nullptr; }
bool WithNationContract(const P& p) { return AtNation(p) && IsContractedJob(p.GetNationJob()); }
bool OnLoan(const P& p) { return p.GetLoanClub() != nullptr; }
bool NotOfficial(const P& p) { return !p.IsOfficial(); }
bool Transferring(const P& p) { return p.GetFutureTransferClub() != nullptr; }
bool WithNewJob(const P& p) { return Transferring(p) && p.GetFutureTransferNewJob() != 0; }

// A change of link or job changes what the lists offer and what is
// enabled: the panel is shown again.
constexpr AfterChange kRefresh = AfterChange::kRefresh;

// Ticking the box gives the future transfer the first job its list
// offers; clearing it takes the job away.
bool HasNewJob(const P& person) { return person.GetFutureTransferNewJob() != 0; }
void SetNewJob(P& person, bool enable)
{
    if (!enable) {
        person.SetFutureTransferNewJob(0);
        return;
    }
    const ChoiceList jobs = FutureTransferJobChoices(person);
    if (!jobs.empty())
        person.SetFutureTransferNewJob(static_cast<uint8_t>(jobs.front().first));
}

FieldTable<P> ClubFields()
{
    return {
        F::FilteredPicker("ClubContracted", &Database::GetTeamTable, &MakeClubTeamFilter, &P::GetContractedTeam,
            &P::SetContractedTeam)
            .After(kRefresh),
        F::RebuiltChoice("ClubJob", &ClubJobChoices, &P::GetClubJob, &P::SetClubJob, ChoiceWrite::kWhenDifferent)
            .After(kRefresh),
        F::Date("ClubDateJoined", &P::GetClubDateJoined, &P::SetClubDateJoined).EnabledWhen(&Contracted),
        F::Date("ClubContractStarted", &P::GetClubContractStarted, &P::SetClubContractStarted)
            .EnabledWhen(&WithClubContract),
        F::Date("ClubContractExpires", &P::GetClubContractExpires, &P::SetClubContractExpires)
            .EnabledWhen(&WithClubContract),
        F::Check("ClubFullTime", &P::IsClubFullTime, &P::SetClubFullTime).EnabledWhen(&WithClubContract),
        F::Spin("ClubWage", &P::GetClubWage, &P::SetClubWage).EnabledWhen(&WithClubContract),
        F::Picker("CoownedBy", &Database::GetClubTable, &P::GetCoownedBy, &P::SetCoownedBy)
            .EnabledWhen(&OnlyPlayingAtClub)
            .After(kRefresh),
        F::Spin("CoownWage", &P::GetCoownWage, &P::SetCoownWage).EnabledWhen([](const P& p) {
            return OnlyPlayingAtClub(p) && p.GetCoownedBy() != nullptr;
        }),
        F::SpinPanel("AppearanceBonus", &P::GetAppearanceBonus, &P::SetAppearanceBonus).EnabledWhen(&PlayingAtClub),
        F::SpinPanel("GoalBonus", &P::GetGoalBonus, &P::SetGoalBonus).EnabledWhen(&PlayingAtClub),
        F::SpinPanel("PromotionWageIncrease", &P::GetPromotionWageIncrease, &P::SetPromotionWageIncrease)
            .EnabledWhen(&PlayingAtClub),
        F::SpinPanel("RelegationWageDecrease", &P::GetRelegationWageDecrease, &P::SetRelegationWageDecrease)
            .EnabledWhen(&PlayingAtClub),
        F::SpinPanel("YearlyWageIncrease", &P::GetYearlyWageIncrease, &P::SetYearlyWageIncrease)
            .EnabledWhen(&PlayingAtClub),
        F::SpinPanel("MinimumFee", &P::GetMinimumFee, &P::SetMinimumFee).EnabledWhen(&PlayingAtClub),
        F::SpinPanel("RelegationReleaseFee", &P::GetRelegationReleaseFee, &P::SetRelegationReleaseFee)
            .EnabledWhen(&PlayingAtClub),
        F::SpinPanel("NonPromotionReleaseFee", &P::GetNonPromotionReleaseFee, &P::SetNonPromotionReleaseFee)
            .EnabledWhen(&PlayingAtClub),
        F::SpinPanel("SquadNumber", &P::GetSquadNumber, &P::SetSquadNumber).EnabledWhen(&PlayingAtClub),
    };
}

FieldTable<P> NationFields()
{
    return {
        F::Window("NationContractTab").EnabledWhen(&Staff),
        F::Picker("NationContracted", &Database::GetNationTable, &P::GetContractedNation, &P::SetContractedNation)
            .EnabledWhen(&Staff)
            .After(kRefresh),
        F::RebuiltChoice("NationJob", &NationJobChoices, &P::GetNationJob, &P::SetNationJob, ChoiceWrite::kWhenDifferent)
            .EnabledWhen(&Staff)
            .After(kRefresh),
        F::Date("NationDateJoined", &P::GetNationDateJoined, &P::SetNationDateJoined).EnabledWhen(&AtNation),
        F::Date("NationContractStarted", &P::GetNationContractStarted, &P::SetNationContractStarted)
            .EnabledWhen(&WithNationContract),
        F::Date("NationContractExpires", &P::GetNationContractExpires, &P::SetNationContractExpires)
            .EnabledWhen(&WithNationContract),
        F::Spin("NationWage", &P::GetNationWage, &P::SetNationWage).EnabledWhen(&WithNationContract),
    };
}

FieldTable<P> LoanFields()
{
    return {
        F::Window("LoanTab").EnabledWhen(&Playing),
        F::Picker("LoanClub", &Database::GetClubTable, &P::GetLoanClub, &P::SetLoanClub)
            .EnabledWhen(&Playing)
            .After(kRefresh),
        F::Date("LoanStartDate", &P::GetLoanStartDate, &P::SetLoanStartDate).EnabledWhen(&OnLoan),
        F::Date("LoanEndDate", &P::GetLoanEndDate, &P::SetLoanEndDate).EnabledWhen(&OnLoan),
        F::Check("LoanCanBeRecalled", &P::CanLoanBeRecalled, &P::SetLoanCanBeRecalled).EnabledWhen(&OnLoan),
        F::SpinPanel("LoanSquadNumber", &P::GetLoanSquadNumber, &P::SetLoanSquadNumber).EnabledWhen(&OnLoan),
        F::SpinPanel("LoanFutureCash", &P::GetLoanFutureCash, &P::SetLoanFutureCash).EnabledWhen(&OnLoan),
        F::Spin("LoanWagesPercentage", &P::GetLoanWagesPercentage, &P::SetLoanWagesPercentage).EnabledWhen(&OnLoan),
    };
}

FieldTable<P> FutureTransferFields()
{
    return {
        F::Window("FutureTransferTab").EnabledWhen(&NotOfficial),
        F::Picker("FutureTransferClub", &Database::GetClubTable, &P::GetFutureTransferClub, &P::SetFutureTransferClub)
            .EnabledWhen(&NotOfficial)
            .After(kRefresh),
        F::Date("FutureTransferDate", &P::GetFutureTransferDate, &P::SetFutureTransferDate).EnabledWhen(&Transferring),
        F::SpinPanel("FutureTransferFee", &P::GetFutureTransferFee, &P::SetFutureTransferFee)
            .EnabledWhen(&Transferring),
        F::SpinPanel("FutureTransferWage", &P::GetFutureTransferWage, &P::SetFutureTransferWage)
            .EnabledWhen(&Transferring),
        F::Date("FutureTransferEndDate", &P::GetFutureTransferEndDate, &P::SetFutureTransferEndDate)
            .EnabledWhen(&Transferring),
        F::Check("FutureTransferNewJobEnable", &HasNewJob, &SetNewJob).EnabledWhen(&Transferring).After(kRefresh),
        F::RebuiltChoice("FutureTransferNewJob", &FutureTransferJobChoices, &P::GetFutureTransferNewJob,
            &P::SetFutureTransferNewJob, ChoiceWrite::kWhenDifferent)
            .EnabledWhen(&WithNewJob),
    };
}

FieldTable<P> ContractFields()
{
    FieldTable<P> table = ClubFields();
    for (FieldTable<P> (*part)() : { &NationFields, &LoanFields, &FutureTransferFields }) {
        FieldTable<P> rows = part();
        table.insert(table.end(), rows.begin(), rows.end());
    }
    return table;
}

} // namespace

PersonContractPanel::PersonContractPanel(wxWindow* parent)
    : PersonPanel(parent, "PersonContractPanel", vex::Section::kPersonContract, ContractFields())
{
}
