// A living person's loan, future transfer, confidence and retirements, its
// personality attributes and its job preferences. Each link record exists
// exactly while the person has a value of it: the first value creates it in
// its Database table and clearing the value removes it from there.
#include "people/ActualPerson.h"

#include "core/DatabaseTables.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/JobCodes.h"
#include "people/JobPreferences.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/NonPlayer.h"
#include "people/PersonData.h"
#include "people/Player.h"
#include "people/Retirement.h"
#include "people/RetirementTable.h"

namespace {

// A new record of the person with the record's own defaults, added to its
// table; null when no unique ID is left.
template <class Record, class Table> Record* CreateLinkRecord(ActualPerson* person, Table& table)
{
    // The record joins the table only after it has its ID and its person, so a failed CreateNew
    // leaves nothing to undo but the record itself. Afterwards the table holds it, and the caller
    // still has to store the link in the person.
    Record* record = new Record;
    if (!record->CreateNew()) {
        delete record;
        return nullptr;
    }
    record->SetPerson(person);
    table.AddRecord(record);
    return record;
}

// Removes a record whose link the person has already cleared from its
// table, which deletes it.
template <class Record, class Table> void RemoveLinkRecord(Record* record, Table& table)
{
    // Null is accepted, so callers can pass on whatever link they found. Clearing the person's
    // link first matters because the pointer is dead after this call.
    if (record != nullptr)
        table.RemoveRecord(record);
}

DatabaseTables& Db()
{
    // The tables must exist before any setter that makes or removes a record runs. That includes
    // SetClubJob and SetContractedTeam, since RemoveConfidence asks for its table even when there
    // is no record to remove.
    return *DatabaseTables::Get();
}

} // namespace

// Loan.

Club* ActualPerson::GetLoanClub() const
{
    return GetLoan() != nullptr ? GetLoan()->GetClub() : nullptr;
}

Team* ActualPerson::GetLoanTeam() const
{
    return GetLoan() != nullptr ? GetLoan()->GetTeam() : nullptr;
}

// Only a pure player can be loaned, and never to its own club.
void ActualPerson::SetLoanClub(Club* club)
{
    // Also ends the call for null when there is no loan, as GetLoanClub then answers null too.
    if (club == GetLoanClub())
        return;
    if (club == nullptr) {
        RemoveLoan();
        return;
    }
    // The person type is tested as well as IsPlayer, so that someone who is also a non-player is
    // refused. A refusal leaves an existing loan in place.
    if (!IsPlayer(true) || m_personType == kPlayerNonPlayer || club == GetContractedClub())
        return;
    // A second loan club reuses the record, so dates and other terms not touched by SetClub stay
    // with it.
    if (GetLoan() == nullptr)
        SetLoan(CreateLinkRecord<Loan>(this, *Db().GetLoanTable()));
    // The link is read again because the creation above may have given null when no ID was left;
    // the club is then silently not set.
    if (Loan* loan = GetLoan())
        loan->SetClub(club);
}

ShortDate ActualPerson::GetLoanStartDate() const
{
    return GetLoan() != nullptr ? GetLoan()->GetStartDate() : ShortDate::GetNullDate();
}

ShortDate ActualPerson::GetLoanEndDate() const
{
    return GetLoan() != nullptr ? GetLoan()->GetEndDate() : ShortDate::GetNullDate();
}

// Terms are dropped while there is no loan, so SetLoanClub has to come first.
void ActualPerson::SetLoanStartDate(const ShortDate& date)
{
    if (Loan* loan = GetLoan())
        loan->SetStartDate(date);
}

void ActualPerson::SetLoanEndDate(const ShortDate& date)
{
    if (Loan* loan = GetLoan())
        loan->SetEndDate(date);
}

bool ActualPerson::CanLoanBeRecalled() const
{
    return GetLoan() != nullptr && GetLoan()->CanBeRecalled();
}

void ActualPerson::SetLoanCanBeRecalled(bool recall)
{
    if (Loan* loan = GetLoan())
        loan->SetCanBeRecalled(recall);
}

int8_t ActualPerson::GetLoanSquadNumber() const
{
    return GetLoan() != nullptr ? GetLoan()->GetSquadNumber() : int8_t{-1};
}

void ActualPerson::SetLoanSquadNumber(int number)
{
    // Narrowed without a check, so callers must keep the number within -128 to 127.
    if (Loan* loan = GetLoan())
        loan->SetSquadNumber(static_cast<int8_t>(number));
}

int32_t ActualPerson::GetLoanFutureCash() const
{
    // Without a loan the answer is -1, which keeps it apart from a sum of 0.
    return GetLoan() != nullptr ? GetLoan()->GetFutureCash() : -1;
}

void ActualPerson::SetLoanFutureCash(int32_t cash)
{
    if (Loan* loan = GetLoan())
        loan->SetFutureCash(cash);
}

int8_t ActualPerson::GetLoanWagesPercentage() const
{
    // Unlike the squad number and the future cash, a missing loan gives 0 here, the same as a loan
    // with a share of 0.
    return GetLoan() != nullptr ? GetLoan()->GetWagesPercentage() : int8_t{0};
}

void ActualPerson::SetLoanWagesPercentage(int percentage)
{
    if (Loan* loan = GetLoan())
        loan->SetWagesPercentage(static_cast<int8_t>(percentage));
}

// Future transfer.

Club* ActualPerson::GetFutureTransferClub() const
{
    return GetFutureTransfer() != nullptr ? GetFutureTransfer()->GetClub() : nullptr;
}

Team* ActualPerson::GetFutureTransferTeam() const
{
    return GetFutureTransfer() != nullptr ? GetFutureTransfer()->GetTeam() : nullptr;
}

// Works like SetLoanClub but is open to everyone except officials, so non-players can have a
// future transfer too. The club must not be the one that already holds the contract.
void ActualPerson::SetFutureTransferClub(Club* club)
{
    if (club == GetFutureTransferClub())
        return;
    if (club == nullptr) {
        RemoveFutureTransfer();
        return;
    }
    if (IsOfficial() || club == GetContractedClub())
        return;
    // Creates the record on the first club only; a later club replaces the one in the same record.
    if (GetFutureTransfer() == nullptr)
        SetFutureTransfer(CreateLinkRecord<FutureTransfer>(this, *Db().GetFutureTransferTable()));
    if (FutureTransfer* transfer = GetFutureTransfer())
        transfer->SetClub(club);
}

ShortDate ActualPerson::GetFutureTransferDate() const
{
    return GetFutureTransfer() != nullptr ? GetFutureTransfer()->GetTransferDate() : ShortDate::GetNullDate();
}

void ActualPerson::SetFutureTransferDate(const ShortDate& date)
{
    if (FutureTransfer* transfer = GetFutureTransfer())
        transfer->SetTransferDate(date);
}

int32_t ActualPerson::GetFutureTransferFee() const
{
    // Fee and wage both default to -1, unlike GetClubWage, which gives 0 without a contract.
    return GetFutureTransfer() != nullptr ? GetFutureTransfer()->GetFee() : -1;
}

void ActualPerson::SetFutureTransferFee(int32_t fee)
{
    if (FutureTransfer* transfer = GetFutureTransfer())
        transfer->SetFee(fee);
}

int32_t ActualPerson::GetFutureTransferWage() const
{
    return GetFutureTransfer() != nullptr ? GetFutureTransfer()->GetWage() : -1;
}

void ActualPerson::SetFutureTransferWage(int32_t wage)
{
    if (FutureTransfer* transfer = GetFutureTransfer())
        transfer->SetWage(wage);
}

ShortDate ActualPerson::GetFutureTransferEndDate() const
{
    return GetFutureTransfer() != nullptr ? GetFutureTransfer()->GetContractEndDate() : ShortDate::GetNullDate();
}

void ActualPerson::SetFutureTransferEndDate(const ShortDate& date)
{
    if (FutureTransfer* transfer = GetFutureTransfer())
        transfer->SetContractEndDate(date);
}

uint8_t ActualPerson::GetFutureTransferNewJob() const
{
    return GetFutureTransfer() != nullptr ? GetFutureTransfer()->GetNewJob() : uint8_t{0};
}

// The new job must be one the person's kind can hold; 0 (none) always is.
void ActualPerson::SetFutureTransferNewJob(uint8_t job)
{
    // A job cannot be stored ahead of the transfer, so the club has to be set first.
    FutureTransfer* transfer = GetFutureTransfer();
    if (transfer == nullptr)
        return;
    bool accepted = IsNoJob(job);
    // A code outside the club jobs is refused unless it means no job. The families are tried in
    // turn and the first match decides, so a combined player and staff job is never judged by the
    // rules for a single one. A refused job leaves the former one in the transfer.
    if (!accepted && IsClubJob(job)) {
        if (IsPlayerStaffJob(job))
            accepted = IsPlayerNonPlayer();
        else if (IsPlayerJob(job))
            accepted = IsPlayer(true);
        else if (IsStaffJob(job))
            accepted = IsNonPlayer(true);
    }
    if (accepted)
        transfer->SetNewJob(job);
}

// Confidence: the record lives while either value is not 0.

uint16_t ActualPerson::GetBoardConfidence() const
{
    return GetConfidence() != nullptr ? GetConfidence()->GetBoardConfidence() : uint16_t{0};
}

uint16_t ActualPerson::GetFanConfidence() const
{
    return GetConfidence() != nullptr ? GetConfidence()->GetFanConfidence() : uint16_t{0};
}

void ActualPerson::SetBoardConfidence(uint16_t value)
{
    // With no record the getter gives 0, so setting 0 then ends here and creates nothing.
    if (value == GetBoardConfidence())
        return;
    // With board 50 and fans 0, setting the board to 0 removes the record. With board 50 and fans
    // 30 it stays and holds 0 and 30.
    if (value == 0 && GetFanConfidence() == 0) {
        RemoveConfidence();
        return;
    }
    if (GetConfidence() == nullptr)
        SetConfidence(CreateLinkRecord<Confidence>(this, *Db().GetConfidenceTable()));
    // Null here means that no record could be created, and the value is then lost.
    if (Confidence* confidence = GetConfidence())
        confidence->SetBoardConfidence(value);
}

void ActualPerson::SetFanConfidence(uint16_t value)
{
    if (value == GetFanConfidence())
        return;
    // The mirror of the test in SetBoardConfidence: the record goes only when the other value is 0
    // as well.
    if (value == 0 && GetBoardConfidence() == 0) {
        RemoveConfidence();
        return;
    }
    if (GetConfidence() == nullptr)
        SetConfidence(CreateLinkRecord<Confidence>(this, *Db().GetConfidenceTable()));
    if (Confidence* confidence = GetConfidence())
        confidence->SetFanConfidence(value);
}

// Takes the link out of the person before the table deletes the record, so the person never points
// at a dead one. Does no harm without a record, which SetClubJob and SetContractedTeam rely on
// when they call it for anyone.
void ActualPerson::RemoveConfidence()
{
    Confidence* confidence = GetConfidence();
    SetConfidence(nullptr);
    RemoveLinkRecord(confidence, *Db().GetConfidenceTable());
}

// Retirements: from playing for a player, from the other career for a
// non-player.

ShortDate ActualPerson::GetRetirementDate() const
{
    return GetPlayingRetirement() != nullptr ? GetPlayingRetirement()->GetDate() : ShortDate::GetNullDate();
}

ShortDate ActualPerson::GetNonPlayingRetirementDate() const
{
    return GetNonPlayingRetirement() != nullptr ? GetNonPlayingRetirement()->GetDate() : ShortDate::GetNullDate();
}

namespace {

using RetirementGetter = Retirement* (ActualPerson::*)() const;
using RetirementSetter = void (ActualPerson::*)(Retirement*);

// Serves both retirements: the member pointers choose the person's slot, playing marks a new
// record to match it, and allowed says whether the person's kind may have such a date. The slot
// and the flag must be passed as a matching pair.
void SetRetirement(ActualPerson* person, RetirementGetter get, RetirementSetter set, bool playing, bool allowed,
                   const ShortDate& date)
{
    Retirement* link = (person->*get)();
    const ShortDate current = link != nullptr ? link->GetDate() : ShortDate::GetNullDate();
    // A null date for a person without a record equals the current value, so it ends here.
    if (date == current)
        return;
    RetirementTable& table = *Db().GetRetirementTable();
    // Clearing comes before the test of the person's kind, so a date can still be removed from
    // someone who may no longer be given one.
    if (date.IsNull()) {
        (person->*set)(nullptr);
        RemoveLinkRecord(link, table);
        return;
    }
    if (!allowed)
        return;
    if (link == nullptr) {
        link = CreateLinkRecord<Retirement>(person, table);
        if (link == nullptr)
            return;
        // Marked before it is attached, so the person never holds a record of the wrong kind.
        link->SetPlaying(playing);
        (person->*set)(link);
    }
    link->SetDate(date);
}

} // namespace

void ActualPerson::SetRetirementDate(const ShortDate& date)
{
    SetRetirement(this, &ActualPerson::GetPlayingRetirement, &ActualPerson::SetPlayingRetirement, true, IsPlayer(true),
                  date);
}

// Someone who is both player and non-player can have the two dates side by side, since each has
// its own slot and record.
void ActualPerson::SetNonPlayingRetirementDate(const ShortDate& date)
{
    SetRetirement(this, &ActualPerson::GetNonPlayingRetirement, &ActualPerson::SetNonPlayingRetirement, false,
                  IsNonPlayer(true), date);
}

// Personality attributes.

#define VEX_PERSON_DATA_ACCESSORS(Name)                                        \
    int8_t ActualPerson::Get##Name() const                                     \
    {                                                                          \
        const PersonData* data = m_personData.Get();                           \
        return data != nullptr ? data->Get##Name() : int8_t{0};                \
    }                                                                          \
    void ActualPerson::Set##Name(int value)                                    \
    {                                                                          \
        if (PersonData* data = m_personData.Get())                             \
            data->Set##Name(value);                                            \
    }
// Each line makes a getter and a setter that pass on to the person data. Without that data the
// getter gives 0 and the setter does nothing; unlike the job preferences, the part is not created
// on demand.
VEX_PERSON_DATA_ACCESSORS(Adaptability)
VEX_PERSON_DATA_ACCESSORS(Ambition)
VEX_PERSON_DATA_ACCESSORS(Controversy)
VEX_PERSON_DATA_ACCESSORS(Loyalty)
VEX_PERSON_DATA_ACCESSORS(Pressure)
VEX_PERSON_DATA_ACCESSORS(Professionalism)
VEX_PERSON_DATA_ACCESSORS(Sportsmanship)
VEX_PERSON_DATA_ACCESSORS(Temperament)
#undef VEX_PERSON_DATA_ACCESSORS

void ActualPerson::SetDetermination(int value)
{
    // Two separate tests and no else, so a person whose type counts as both gets the same value in
    // both parts and they cannot drift apart.
    if (IsPlayerType(m_personType) && m_player != nullptr)
        m_player->SetDetermination(value);
    if (IsNonPlayerType(m_personType) && m_nonPlayer != nullptr)
        m_nonPlayer->SetDetermination(value);
}

bool ActualPerson::IsDeclaredForNation() const
{
    // Asks only for the player part and not for the person type, so a person without that part
    // counts as not declared.
    return m_player != nullptr && m_player->IsDeclaredForNation();
}

void ActualPerson::SetDeclaredForNation(bool declared)
{
    if (m_player != nullptr)
        m_player->SetDeclaredForNation(declared);
}

// Job preferences: the part exists exactly while one value is not 0.

#define VEX_JOB_PREFERENCE_ACCESSORS(Name, job)                                \
    int8_t ActualPerson::GetJobPreference##Name() const                        \
    {                                                                          \
        const JobPreferences* preferences = GetJobPreferences();                \
        return preferences != nullptr ? preferences->GetPreference(job) : int8_t{0}; \
    }                                                                          \
    void ActualPerson::SetJobPreference##Name(int value)                       \
    {                                                                          \
        SetJobPreference(job, value);                                          \
    }
// Each line ties a getter and a setter to one slot of the preferences; the setters all go through
// SetJobPreference, which creates and removes the part.
VEX_JOB_PREFERENCE_ACCESSORS(Manager, JobPreferences::kManager)
VEX_JOB_PREFERENCE_ACCESSORS(AssistantManager, JobPreferences::kAssistantManager)
VEX_JOB_PREFERENCE_ACCESSORS(Coach, JobPreferences::kCoach)
VEX_JOB_PREFERENCE_ACCESSORS(Physio, JobPreferences::kPhysio)
VEX_JOB_PREFERENCE_ACCESSORS(Scout, JobPreferences::kScout)
VEX_JOB_PREFERENCE_ACCESSORS(GoalkeepingCoach, JobPreferences::kGoalkeepingCoach)
VEX_JOB_PREFERENCE_ACCESSORS(FitnessCoach, JobPreferences::kFitnessCoach)
#undef VEX_JOB_PREFERENCE_ACCESSORS

void ActualPerson::SetJobPreference(int job, int value)
{
    // Narrowed before the test for 0, so the rule about empty parts works on the stored value: 256
    // becomes 0 and counts as clearing.
    const int8_t byte = static_cast<int8_t>(value);
    JobPreferences* preferences = GetJobPreferences();
    if (preferences == nullptr) {
        // Clearing a value that was never set must not create a part.
        if (byte == 0)
            return;
        preferences = new JobPreferences;
        // Attached before the value is stored. The value is not 0 at this point, so the new part
        // is not empty at the check below.
        SetExtra(&ActualPersonExtras::jobPreferences, preferences);
    }
    preferences->SetPreference(static_cast<JobPreferences::Job>(job), byte);
    if (preferences->IsEmpty()) {
        // The slot is cleared before the delete because ActualPersonExtras deletes whatever its
        // slot still holds; the other order would leave it a dead pointer to delete again. The
        // local pointer keeps the part reachable in between.
        SetExtra(&ActualPersonExtras::jobPreferences, static_cast<JobPreferences*>(nullptr));
        delete preferences;
    }
}
