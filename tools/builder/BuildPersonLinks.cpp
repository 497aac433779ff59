#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "core/Database.h"
#include "people/ActualPerson.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFRecord.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallments.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonTable.h"
#include "people/Relationship.h"
#include "people/Retirement.h"
#include "people/RetirementTable.h"
#include "people/StartingInjury.h"
#include "people/StartingInjuryTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/InjuryTable.h"
#include "world/NationTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

namespace {

// A record of the table drawn at random, or null for an empty table.
template <class Table> typename Table::RecordType* Pick(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

ShortDate DateIn(BuildContext& context, int firstYear, int lastYear)
{
    return ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                     static_cast<uint16_t>(context.Between(firstYear, lastYear)));
}

// True when one of the person's relationships already has the target, as
// the relationship panels refuse a second one.
bool HasTarget(const ActualPerson& person, const DatabaseRecord* target)
{
    for (uint8_t i = 0; i < person.GetRelationshipCount(); ++i) {
        if (person.GetRelationshipAt(i)->GetTarget() == target)
            return true;
    }
    return false;
}

// Relationships of every kind the panels make, and the fixed kinds.
void AddRelationships(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    const uint8_t types[] = {1, 2, 3, 4, 5, 6, 70};
    const int count = context.Chance(25) ? context.Between(1, 3) : 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t type = types[context.Between(0, 6)];
        DatabaseRecord* target = nullptr;
        switch (Relationship::TargetKindForType(type)) {
        case Relationship::kTargetPerson:
            target = Pick(context, *database.GetPersonTable());
            break;
        case Relationship::kTargetClub:
            target = Pick(context, *database.GetClubTable());
            break;
        default:
            target = Pick(context, *database.GetNationTable());
            break;
        }
        if (target == nullptr || target == &person || HasTarget(person, target))
            continue;
        auto* relationship = new Relationship;
        relationship->SetType(type);
        relationship->SetLevel(static_cast<int8_t>(context.Between(0, 100)));
        relationship->SetTarget(target);
        person.AddRelationship(relationship);
    }
    if (context.Chance(10)) {
        Nation* nation = Pick(context, *database.GetNationTable());
        if (nation != nullptr && nation != person.GetNation() && !HasTarget(person, nation)) {
            auto* second = new Relationship;
            second->MakeSecondNation(nation);
            person.AddRelationship(second);
        }
    }
    if (context.Chance(3)) {
        auto* retired = new Relationship;
        retired->MakeInternationalRetirement();
        person.AddRelationship(retired);
    }
}

// The club the person plays for, if any.
Club* ContractedClub(const ActualPerson& person)
{
    const Team* team = person.GetContractedTeam();
    return team != nullptr ? team->GetClub() : nullptr;
}

// Only a pure player is loaned, never to its own club; anyone may have a
// future transfer. A person holds one of each.
void AddLoanAndTransfer(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    if (person.GetPersonType() == ActualPerson::kPlayer && person.GetLoan() == nullptr && context.Chance(6)) {
        Club* club = Pick(context, *database.GetClubTable());
        auto* loan = new Loan;
        if (club != nullptr && club != ContractedClub(person) && club->GetMainTeam() != nullptr &&
            loan->CreateNew()) {
            loan->SetPerson(&person);
            loan->SetClub(club);
            loan->SetCanBeRecalled(context.Chance(50));
            loan->SetSquadNumber(static_cast<int8_t>(context.Between(-1, 40)));
            loan->SetFutureCash(context.Chance(70) ? -1 : context.Between(0, 1000000));
            loan->SetWagesPercentage(static_cast<int8_t>(context.Between(0, 100)));
            database.GetLoanTable()->AddRecord(loan);
            person.SetLoan(loan);
        } else {
            delete loan;
        }
    }
    if (person.GetFutureTransfer() == nullptr && context.Chance(3)) {
        Club* club = Pick(context, *database.GetClubTable());
        auto* transfer = new FutureTransfer;
        if (club != nullptr && club->GetMainTeam() != nullptr && transfer->CreateNew()) {
            transfer->SetPerson(&person);
            transfer->SetClub(club);
            transfer->SetFee(context.Between(-1, 5000000));
            transfer->SetWage(context.Chance(50) ? -1 : context.Between(100, 50000));
            transfer->SetContractEndDate(DateIn(context, 2009, 2012));
            transfer->SetNewJob(static_cast<uint8_t>(context.Chance(50) ? 1 : 2 * context.Between(1, 12)));
            database.GetFutureTransferTable()->AddRecord(transfer);
            person.SetFutureTransfer(transfer);
        } else {
            delete transfer;
        }
    }
}

void AddConfidenceAndRetirements(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    if (person.GetNonPlayer() != nullptr && person.GetConfidence() == nullptr && context.Chance(20)) {
        auto* confidence = new Confidence;
        if (confidence->CreateNew()) {
            confidence->SetPerson(&person);
            confidence->SetBoardConfidence(static_cast<uint16_t>(context.Between(1, 1000)));
            confidence->SetFanConfidence(static_cast<uint16_t>(context.Between(0, 1000)));
            database.GetConfidenceTable()->AddRecord(confidence);
            person.SetConfidence(confidence);
        } else {
            delete confidence;
        }
    }
    for (bool playing : {true, false}) {
        const bool fits = playing ? person.GetPlayer() != nullptr : person.GetNonPlayer() != nullptr;
        Retirement* held = playing ? person.GetPlayingRetirement() : person.GetNonPlayingRetirement();
        if (!fits || held != nullptr || !context.Chance(4))
            continue;
        auto* retirement = new Retirement;
        if (!retirement->CreateNew()) {
            delete retirement;
            continue;
        }
        retirement->SetPerson(&person);
        retirement->SetDate(DateIn(context, 2008, 2015));
        retirement->SetPlaying(playing);
        database.GetRetirementTable()->AddRecord(retirement);
        if (playing)
            person.SetPlayingRetirement(retirement);
        else
            person.SetNonPlayingRetirement(retirement);
    }
}

void AddStartingInjury(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    Injury* injury = Pick(context, *database.GetInjuryTable());
    if (injury == nullptr || !context.Chance(4))
        return;
    auto* record = new StartingInjury;
    if (!record->CreateNew()) {
        delete record;
        return;
    }
    record->SetPerson(&person);
    record->SetInjury(injury);
    record->SetSeverity(static_cast<int8_t>(context.Between(0, 20)));
    record->SetPermanent(context.Chance(5));
    database.GetStartingInjuryTable()->AddRecord(record);
    person.AttachStartingInjury(record);
}

} // namespace

// What people carry besides their own bodies: relationships, loans, future
// transfers, confidence, retirements, starting injuries, the managers' hall
// of fame and monthly installments between clubs.
bool BuildPersonLinks(BuildContext& context)
{
    Database& database = context.GetDatabase();
    PersonTable& people = *database.GetPersonTable();
    const int32_t count = static_cast<int32_t>(people.GetCount());
    for (int32_t i = 0; i < count; ++i) {
        ActualPerson* person = people.GetAt(i) != nullptr ? people.GetAt(i)->AsActualPerson() : nullptr;
        if (person == nullptr)
            continue;
        AddRelationships(context, *person);
        AddLoanAndTransfer(context, *person);
        AddConfidenceAndRetirements(context, *person);
        AddStartingInjury(context, *person);
    }
    const int32_t famous = count > 0 ? context.Scaled(1250, 1) : 0;
    for (int32_t i = 0; i < famous; ++i) {
        auto* record = new ManagerHOFRecord;
        if (!record->CreateNew()) {
            delete record;
            return false;
        }
        Person* person = Pick(context, people);
        record->SetPerson(person);
        record->SetTeam(Pick(context, *database.GetTeamTable()));
        if (person == nullptr || !person->IsActualPerson())
            record->SetNames(wxString::Format("First %d", i), wxString::Format("Second %d", i), wxString());
        database.GetManagerHOFTable()->AddRecord(record);
    }
    // Installments between two clubs, or owed to one, over a person.
    const int32_t installments = count > 0 ? context.Scaled(750, 1) : 0;
    for (int32_t i = 0; i < installments; ++i) {
        Club* first = Pick(context, *database.GetClubTable());
        Club* second = Pick(context, *database.GetClubTable());
        if (first == nullptr)
            break;
        auto* record = new MonthlyInstallments;
        if (!record->CreateNew()) {
            delete record;
            return false;
        }
        record->SetParties(Pick(context, people), first, second != first ? second : nullptr);
        database.GetMonthlyInstallmentsTable()->AddRecord(record);
    }
    return true;
}
