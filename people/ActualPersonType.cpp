// What a change of person type leaves behind: after the parts of the new
// type are in place, the person gives up the jobs, links and records its new
// kind cannot have.
#include "people/ActualPerson.h"

#include "people/FutureTransfer.h"
#include "people/JobCodes.h"

namespace {

constexpr uint8_t kNoJob = 0;
constexpr uint8_t kPlayerJob = 1;
constexpr uint8_t kCoachJob = 2;
constexpr uint8_t kPlayerCoachJob = 3;
constexpr uint8_t kPhysioJob = 12;

} // namespace

void ActualPerson::ApplyTypeCleanUp()
{
    // Only the first branch that matches runs, so a person for whom several tests hold gets the
    // earliest one's clean-up. If none holds, nothing changes.
    if (IsOfficial())
        ApplyOfficialType();
    else if (IsPlayerNonPlayer())
        ApplyPlayerNonPlayerType();
    else if (IsPlayer(true))
        ApplyPlayerType();
    else if (IsNonPlayer(true))
        ApplyNonPlayerType();
}

void ActualPerson::ApplyOfficialType()
{
    // Employer, job and joining date are cleared together for club and nation, so no part of an
    // old employment stays behind.
    SetContractedTeam(nullptr);
    SetContractedNation(nullptr);
    SetClubJob(kNoJob);
    SetNationJob(kNoJob);
    SetClubDateJoined(ShortDate::GetNullDate());
    SetNationDateJoined(ShortDate::GetNullDate());
    SetLoanClub(nullptr);
    SetBoardConfidence(0);
    SetFanConfidence(0);
    SetFutureTransferClub(nullptr);
    DeleteAllBans();
    SetRetirementDate(ShortDate::GetNullDate());
    SetNonPlayingRetirementDate(ShortDate::GetNullDate());
    DeleteAllStartingInjuries();
    SetFemale(false);
    SetCoownedBy(nullptr);
}

void ActualPerson::ApplyPlayerNonPlayerType()
{
    SetFemale(false);
    SetLoanClub(nullptr);
    // Setting the lowest bit turns an even job code into the odd one above it: coach 2 becomes
    // player-coach 3. The result is kept only if the present job has such a variant and the new
    // code is a club job; otherwise 3 is used.
    const uint8_t variant = static_cast<uint8_t>(m_clubJob | 1u);
    SetClubJob(HasPlayerStaffVariant(m_clubJob) && IsClubJob(variant) ? variant : kPlayerCoachJob);
    // The fallback here is plain coach, 2, not the combined code used for the club.
    if (!IsStaffJob(m_nationJob) && !IsPlayerStaffJob(m_nationJob))
        SetNationJob(kCoachJob);
    // Tests the job after the change above, not the one the person came with.
    if (!IsManagerJob(m_clubJob) && !IsChairmanJob(m_clubJob)) {
        SetBoardConfidence(0);
        SetFanConfidence(0);
    }
    SetCoownedBy(nullptr);
}

void ActualPerson::ApplyPlayerType()
{
    SetFemale(false);
    SetContractedNation(nullptr);
    SetClubJob(kPlayerJob);
    SetBoardConfidence(0);
    SetFanConfidence(0);
    SetNonPlayingRetirementDate(ShortDate::GetNullDate());
    // The transfer itself stays; only a new job other than player is cleared.
    if (GetFutureTransferClub() != nullptr && GetFutureTransferNewJob() != kPlayerJob)
        SetFutureTransferNewJob(kNoJob);
}

void ActualPerson::ApplyNonPlayerType()
{
    // Must come before the job conversion below, which could replace the code tested here.
    if (m_female && m_clubJob == kPhysioJob)
        SetFemale(false);
    if (!IsStaffJob(m_clubJob))
        SetClubJob(ToStaffJob(m_clubJob));
    if (!IsStaffJob(m_nationJob))
        SetNationJob(ToStaffJob(m_nationJob));
    SetLoanClub(nullptr);
    // Judged on the converted job, so confidence survives only for a manager or chairman.
    if (!IsManagerJob(m_clubJob) && !IsChairmanJob(m_clubJob)) {
        SetBoardConfidence(0);
        SetFanConfidence(0);
    }
    DeleteAllBans();
    SetRetirementDate(ShortDate::GetNullDate());
    SetCoownedBy(nullptr);
    if (GetFutureTransferClub() != nullptr && !IsStaffJob(GetFutureTransferNewJob()))
        SetFutureTransferNewJob(kNoJob);
}
