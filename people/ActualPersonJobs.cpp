// A living person's club and national-team jobs, its teams and its
// contracts. The setters move the person between the teams' lists and
// keep one contract per employer: the contracted club's, the co-owners'
// and at most one nation's.
#include "people/ActualPerson.h"

#include "people/Contract.h"
#include "people/ContractList.h"
#include "people/JobCodes.h"
#include "world/Club.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

constexpr uint8_t kCoachJob = 2;
constexpr uint8_t kPhysioJob = 12;

// Clears the lowest bit, so an odd code falls to the even one below it: 13 becomes 12, while 12
// stays 12.
uint8_t StaffVariant(uint8_t job)
{
    return static_cast<uint8_t>(job & ~1u);
}

ShortDate StartDate()
{
    ShortDate date;
    date.SetToStartDate();
    return date;
}

} // namespace

// Which codes the person's kind may hold; a person whose parts do not match
// its type may hold any.
bool ActualPerson::AcceptsJobOfType(uint8_t job) const
{
    // The order of the tests matters: the combined player and non-player kind is asked about
    // before the single kinds, so that such a person gets all three job families and is not cut
    // down to the player jobs.
    if (IsOfficial())
        return IsNoJob(job);
    if (IsPlayerNonPlayer())
        return IsPlayerStaffJob(job) || IsPlayerJob(job) || IsStaffJob(job);
    if (IsPlayer(true))
        return IsPlayerJob(job);
    if (IsNonPlayer(true))
        return IsStaffJob(job);
    return true;
}

bool ActualPerson::AcceptsClubJob(uint8_t job) const
{
    return IsClubJob(job) && AcceptsJobOfType(job);
}

bool ActualPerson::AcceptsNationJob(uint8_t job) const
{
    return IsNationJob(job) && AcceptsJobOfType(job);
}

// The new contract has no employer yet; each caller sets one after the append succeeds. If
// AddContract refuses it, it is still owned here and is deleted, and the caller must cope with
// null.
Contract* ActualPerson::AppendNewContract(bool coOwned)
{
    Contract* contract = new Contract;
    contract->Init(this, coOwned);
    if (!AddContract(contract)) {
        delete contract;
        return nullptr;
    }
    return contract;
}

// Returns an existing contract with the club untouched, so calling it twice adds nothing. Null
// means that no club was given or that the contract could not be added.
Contract* ActualPerson::EnsureClubContract(Club* club)
{
    if (club == nullptr)
        return nullptr;
    if (m_contracts != nullptr) {
        if (Contract* existing = m_contracts->FindClubContract(club))
            return existing;
    }
    Contract* contract = AppendNewContract(false);
    if (contract != nullptr)
        contract->SetEmployer(club);
    return contract;
}

// A person has at most one nation contract: an existing one is kept as it is.
Contract* ActualPerson::EnsureNationContract(Nation* nation)
{
    if (nation == nullptr)
        return nullptr;
    if (m_contracts != nullptr) {
        if (Contract* existing = m_contracts->FindNationContract())
            return existing;
    }
    Contract* contract = AppendNewContract(false);
    if (contract != nullptr)
        contract->SetEmployer(nation);
    return contract;
}

void ActualPerson::SetClubJob(uint8_t job)
{
    // An unchanged or unacceptable job leaves the lists, the contract and the confidence as they
    // are.
    if (job == m_clubJob || !AcceptsClubJob(job))
        return;
    const uint8_t oldJob = m_clubJob;
    Team* team = m_contractedTeam.Get();
    if (team != nullptr) {
        // AddPerson takes the job, so the person has to leave the team and join again for the team
        // to learn of the new one. m_clubJob still holds the old job during both calls.
        team->RemovePerson(this);
        team->AddPerson(this, job);
    }
    m_clubJob = job;
    m_clubStaffJob = StaffVariant(job);
    // Any accepted change to a job other than 12 resets the flag.
    if (job != kPhysioJob)
        m_female = false;
    if (!IsManagerJob(job) && !IsChairmanJob(job))
        RemoveConfidence();
    Club* club = GetContractedClub();
    // The contract changes only when the job crosses between contracted and not contracted. A move
    // from one contracted job to another keeps the contract, and a person without a team gets
    // none.
    if (IsContractedJob(oldJob) && !IsContractedJob(job)) {
        if (m_contracts != nullptr && club != nullptr)
            m_contracts->RemoveClubContract(club);
    } else if (!IsContractedJob(oldJob) && IsContractedJob(job) && team != nullptr) {
        EnsureClubContract(club);
    }
}

void ActualPerson::SetNationJob(uint8_t job)
{
    if (job == m_nationJob || !AcceptsNationJob(job))
        return;
    const uint8_t oldJob = m_nationJob;
    Team* team = m_nationalTeam.Get();
    if (team != nullptr) {
        team->RemovePerson(this);
        team->AddPerson(this, job);
    }
    m_nationJob = job;
    m_nationStaffJob = StaffVariant(job);
    if (IsContractedJob(oldJob) && !IsContractedJob(job)) {
        // No nation is needed for the lookup, since there is at most one such contract; it goes
        // even when no national team is set.
        if (m_contracts != nullptr)
            m_contracts->RemoveNationContract();
    } else if (!IsContractedJob(oldJob) && IsContractedJob(job) && team != nullptr) {
        EnsureNationContract(team->GetNation());
    }
}

Club* ActualPerson::GetContractedClub() const
{
    const Team* team = m_contractedTeam.Get();
    return team != nullptr ? team->GetClub() : nullptr;
}

Nation* ActualPerson::GetContractedNation() const
{
    const Team* team = m_nationalTeam.Get();
    return team != nullptr ? team->GetNation() : nullptr;
}

// Moves the person in a fixed order: co-ownership and loan first, then the team lists, then
// m_contractedTeam, and the contract last. Several helpers find the club through m_contractedTeam,
// so moving that assignment changes which contract they see. Setting the same team again changes
// nothing, not even the dates.
void ActualPerson::SetContractedTeam(Team* team)
{
    Team* oldTeam = m_contractedTeam.Get();
    if (team == oldTeam)
        return;
    // Read now, because GetContractedClub answers with the new club once m_contractedTeam is
    // assigned.
    Club* oldClub = GetContractedClub();
    Club* newClub = team != nullptr ? team->GetClub() : nullptr;
    // A club cannot be both holder and co-owner, so a move to the co-owner's club ends the
    // co-ownership. This must run while the old team is still set: the co-owner's contract is
    // recognised as the one with a club other than the contracted one.
    if (team == nullptr || newClub == GetCoownedBy())
        SetCoownedBy(nullptr);
    if (team == nullptr) {
        m_clubDateJoined = ShortDate::GetNullDate();
        SetLoanClub(nullptr);
    }
    if (oldTeam != nullptr)
        oldTeam->RemovePerson(this);
    if (team != nullptr)
        team->AddPerson(this, m_clubJob);
    m_contractedTeam = team;
    if (team == nullptr)
        RemoveConfidence();

    // GetClubContract would already look under the new club here, hence the search by the saved
    // old club.
    Contract* contract = m_contracts != nullptr && oldClub != nullptr ? m_contracts->FindClubContract(oldClub) : nullptr;
    if (team == nullptr || newClub == nullptr) {
        // A contract without a club to employ the person is no contract.
        if (contract != nullptr)
            m_contracts->RemoveContract(contract);
        contract = nullptr;
    } else {
        // A move from club A to club B normally hands A's contract over to B. If B already has
        // one, A's is removed. Between two teams of one club both searches find the same contract,
        // which the third comparison keeps from being removed as a duplicate.
        Contract* existing = m_contracts != nullptr ? m_contracts->FindClubContract(newClub) : nullptr;
        if (contract != nullptr && existing != nullptr && existing != contract) {
            // Never two contracts with one club: the one already there stays.
            m_contracts->RemoveContract(contract);
            contract = existing;
        } else if (contract != nullptr) {
            contract->SetEmployer(newClub);
        } else {
            contract = EnsureClubContract(newClub);
        }
    }
    if (team != nullptr) {
        m_clubDateJoined = StartDate();
        if (contract != nullptr)
            contract->SetStartDate(StartDate());
    }
}

// Only a nation's main team counts, and only if it is a national team; otherwise the call acts as
// if given null and takes the person out of its present national team.
void ActualPerson::SetContractedNation(Nation* nation)
{
    Team* team = nation != nullptr ? nation->GetMainTeam() : nullptr;
    if (team != nullptr && !team->IsNationalTeam())
        team = nullptr;
    Team* oldTeam = m_nationalTeam.Get();
    if (team == oldTeam)
        return;
    if (team != nullptr) {
        // Runs while m_nationalTeam is still the old team, so the job change is filed there first
        // and the person leaves that list below. A nation contract made on the way is found
        // further down and given the new employer.
        if (!IsStaffJob(m_nationJob) || !IsNationJob(m_nationJob))
            SetNationJob(kCoachJob);
    } else {
        m_nationDateJoined = ShortDate::GetNullDate();
    }
    if (oldTeam != nullptr)
        oldTeam->RemovePerson(this);
    if (team != nullptr)
        team->AddPerson(this, m_nationJob);
    m_nationalTeam = team;

    // With at most one nation contract, the old nation's is simply given the new employer.
    Contract* contract = m_contracts != nullptr ? m_contracts->FindNationContract() : nullptr;
    if (team == nullptr) {
        if (contract != nullptr)
            m_contracts->RemoveContract(contract);
        return;
    }
    if (contract != nullptr)
        contract->SetEmployer(team->GetNation());
    else
        contract = EnsureNationContract(team->GetNation());
    m_nationDateJoined = StartDate();
    if (contract != nullptr)
        contract->SetStartDate(StartDate());
}

// Searches by club, not by team, so a move between teams of one club still finds the same
// contract.
Contract* ActualPerson::GetClubContract() const
{
    const Club* club = GetContractedClub();
    return m_contracts != nullptr && club != nullptr ? m_contracts->FindClubContract(club) : nullptr;
}

// Tells the co-owner's contract by its club not being the contracted one, so the answer depends on
// m_contractedTeam being up to date.
Contract* ActualPerson::GetCoownershipContract() const
{
    return m_contracts != nullptr ? m_contracts->FindOtherClubContract(GetContractedClub()) : nullptr;
}

Contract* ActualPerson::GetNationContract() const
{
    return m_contracts != nullptr ? m_contracts->FindNationContract() : nullptr;
}

Club* ActualPerson::GetCoownedBy() const
{
    const Contract* contract = GetCoownershipContract();
    return contract != nullptr ? contract->GetClub() : nullptr;
}

// Only a pure player can be co-owned, and never by the club that holds its
// contract: the person would be two shares of one club's player.
void ActualPerson::SetCoownedBy(Club* club)
{
    if (club == GetCoownedBy())
        return;
    Club* contracted = GetContractedClub();
    if (club == nullptr) {
        if (m_contracts != nullptr)
            m_contracts->RemoveCoOwnership(contracted);
        return;
    }
    if (!IsPlayer(true) || m_personType == kPlayerNonPlayer || club == contracted)
        return;
    // Changing the co-owner reuses the contract already there, so there is never a second one
    // beside it.
    if (Contract* existing = GetCoownershipContract()) {
        existing->SetEmployer(club);
        return;
    }
    Contract* contract = AppendNewContract(true);
    if (contract == nullptr)
        return;
    // The main contract is marked only after the append has succeeded, so a refused contract
    // leaves no half-made co-ownership.
    if (Contract* main = GetClubContract())
        main->SetCoOwned(true);
    contract->SetEmployer(club);
}

int32_t ActualPerson::GetCoownWage() const
{
    const Contract* contract = GetCoownershipContract();
    return contract != nullptr ? contract->GetWage() : 0;
}

void ActualPerson::SetCoownWage(int32_t wage)
{
    if (Contract* contract = GetCoownershipContract())
        contract->SetWage(wage);
}

void ActualPerson::RemoveClubContracts(const Club* club)
{
    if (m_contracts == nullptr || club == nullptr)
        return;
    // Each search returns one contract, so the loop repeats until none is left; it ends because
    // RemoveContract takes the found one out of the list. The contracted team stays as it is.
    while (Contract* contract = m_contracts->FindClubContract(club))
        m_contracts->RemoveContract(contract);
}
