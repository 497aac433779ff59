/*
 * Attaches further records to people who already exist and then fills two tables that refer to
 * them. The first loop takes each active person through five helpers, which drop whatever is
 * refused and go on. The two loops after it make the hall of fame records and the installments,
 * and return false when a record cannot be created. Clubs, teams, nations, continents and injuries
 * are drawn at random, so their tables should be filled before this step.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/CommonNameLink.h"
#include "people/CommonNameLinkTable.h"
#include "people/ManagerHOFRecord.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallments.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonPreferences.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/Relationship.h"
#include "people/StartingInjury.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/NationTable.h"
#include "world/TeamTable.h"

namespace {

// A record of the table drawn at random, or null for an empty table.
template <class Table> typename Table::RecordType* Pick(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// Both years are included, and the day is counted from 0 to 364.
ShortDate DateIn(BuildContext& context, int firstYear, int lastYear)
{
    return ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                     static_cast<uint16_t>(context.Between(firstYear, lastYear)));
}

// True when one of the person's relationships already has the target, as
// the relationship panels refuse a second one.
bool HasTarget(const ActualPerson& person, const DatabaseRecord* target)
{
    // Compares addresses, so only the very same record counts as a match. The type of the
    // relationship plays no part: a target held under one type is also refused for another.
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
    // The draw below uses the fixed range 0 to 6 for these seven types and has to follow the
    // length of the list.
    const uint8_t types[] = {1, 2, 3, 4, 5, 6, 70};
    const int count = context.Chance(25) ? context.Between(1, 3) : 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t type = types[context.Between(0, 6)];
        DatabaseRecord* target = nullptr;
        // The type decides what kind of record the target is, so it is drawn first. Whatever is
        // neither a person nor a club gets a nation.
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
        // Covers an empty table, a person who drew themselves and a target already taken. The
        // round is not repeated, so a person can end up with fewer relationships than the one to
        // three drawn.
        if (target == nullptr || target == &person || HasTarget(person, target))
            continue;
        auto* relationship = new Relationship;
        relationship->SetType(type);
        relationship->SetLevel(static_cast<int8_t>(context.Between(0, 100)));
        relationship->SetTarget(target);
        // The person owns the relationship once it is accepted; a refused one is still ours to
        // delete. The additions further down follow the same rule.
        if (!person.AddRelationship(relationship))
            delete relationship;
    }
    if (context.Chance(10)) {
        Nation* nation = Pick(context, *database.GetNationTable());
        // The loop above may already have made this nation a target, so it is checked again, and
        // the person's own nation cannot be the second one.
        if (nation != nullptr && nation != person.GetNation() && !HasTarget(person, nation)) {
            auto* second = new Relationship;
            second->MakeSecondNation(nation);
            if (!person.AddRelationship(second))
                delete second;
        }
    }
    // No target is drawn for this kind, so HasTarget is not asked.
    if (context.Chance(3)) {
        auto* retired = new Relationship;
        retired->MakeInternationalRetirement();
        if (!person.AddRelationship(retired))
            delete retired;
    }
    // The team blend, which nothing edits, holds relationships with people.
    PersonPreferences* preferences = person.GetPreferences();
    if (preferences != nullptr && context.Chance(30)) {
        auto* blend = new Relationship;
        blend->SetType(1);
        blend->SetLevel(static_cast<int8_t>(context.Between(0, 100)));
        blend->SetTarget(Pick(context, *database.GetPersonTable()));
        if (!preferences->AddTeamBlend(blend))
            delete blend;
    }
}

// What files carry and nothing edits: a person's linked club, a player's
// club, and the common name its first name goes with.
void AddCarriedLinks(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    if (context.Chance(5))
        person.SetLinkedClub(Pick(context, *database.GetClubTable()));
    if (person.GetPlayer() != nullptr && context.Chance(10))
        person.GetPlayer()->SetClub(Pick(context, *database.GetClubTable()));
    // The link joins the person's own first name and common name records, so both have to exist.
    // BuildPeople gives about 5 active people in 100 a common name, so of 10000 some 500 qualify
    // and about 100 get a link.
    if (person.GetCommonNameRecord() != nullptr && person.GetFirstNameRecord() != nullptr && context.Chance(20)) {
        auto* link = new CommonNameLink;
        link->SetName(person.GetFirstNameRecord(), true);
        link->SetCommonName(person.GetCommonNameRecord());
        if (!database.GetCommonNameLinkTable()->Add(link))
            delete link;
    }
}

// Through the person's setters, which make and file the records: only a
// pure player is loaned, never to its own club; anyone may have a future
// transfer.
void AddLoanAndTransfer(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    // A loan that is already there is left as it is.
    if (person.GetLoan() == nullptr && context.Chance(6)) {
        person.SetLoanClub(Pick(context, *database.GetClubTable()));
        // The setter may have made no loan, so the details are filled in only when one can be read
        // back.
        if (person.GetLoan() != nullptr) {
            person.SetLoanCanBeRecalled(context.Chance(50));
            person.SetLoanSquadNumber(context.Between(-1, 40));
            // About seven loans in ten take -1, which lies outside the drawn amounts; 0 is one of
            // those amounts.
            person.SetLoanFutureCash(context.Chance(70) ? -1 : context.Between(0, 1000000));
            person.SetLoanWagesPercentage(context.Between(0, 100));
            person.SetLoanEndDate(DateIn(context, 2008, 2009));
        }
    }
    if (person.GetFutureTransfer() == nullptr && context.Chance(3)) {
        person.SetFutureTransferClub(Pick(context, *database.GetClubTable()));
        // Tested for the same reason as the loan above: the fee, wage, date and job need a
        // transfer to go into.
        if (person.GetFutureTransfer() != nullptr) {
            person.SetFutureTransferFee(context.Between(-1, 5000000));
            person.SetFutureTransferWage(context.Chance(50) ? -1 : context.Between(100, 50000));
            person.SetFutureTransferEndDate(DateIn(context, 2009, 2012));
            // Half of the transfers take job 1 and the others an even number from 2 to 24, so a
            // draw of 5 gives 10.
            person.SetFutureTransferNewJob(static_cast<uint8_t>(context.Chance(50) ? 1 : 2 * context.Between(1, 12)));
        }
    }
}

// Each part first checks that the person has no such record yet, so values from an earlier step
// are kept. Employ in BuildPeople, for one, already sets the board confidence of some people. The
// two retirements are drawn separately, so a person can have both.
void AddConfidenceAndRetirements(BuildContext& context, ActualPerson& person)
{
    if (person.GetNonPlayer() != nullptr && person.GetConfidence() == nullptr && context.Chance(20)) {
        person.SetBoardConfidence(static_cast<uint16_t>(context.Between(1, 1000)));
        person.SetFanConfidence(static_cast<uint16_t>(context.Between(0, 1000)));
    }
    if (person.GetPlayingRetirement() == nullptr && context.Chance(4))
        person.SetRetirementDate(DateIn(context, 2008, 2015));
    if (person.GetNonPlayingRetirement() == nullptr && context.Chance(4))
        person.SetNonPlayingRetirementDate(DateIn(context, 2008, 2015));
}

void AddStartingInjury(BuildContext& context, ActualPerson& person)
{
    Injury* injury = Pick(context, *context.GetDatabase().GetInjuryTable());
    // The injury is picked before the chance is drawn, so for about 96 people in 100 the pick goes
    // unused. An empty injury table ends the function here.
    if (injury == nullptr || !context.Chance(4))
        return;
    // The details are set only when the person gives back a record to fill.
    if (StartingInjury* record = person.AddStartingInjury()) {
        record->SetInjury(injury);
        record->SetSeverity(static_cast<int8_t>(context.Between(0, 20)));
        record->SetPermanent(context.Chance(5));
        record->SetFuture(context.Chance(10));
    }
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
        // Retired people share this table with the active ones; whatever is not an ActualPerson is
        // skipped.
        ActualPerson* person = people.GetAt(i) != nullptr ? people.GetAt(i)->AsActualPerson() : nullptr;
        if (person == nullptr)
            continue;
        AddRelationships(context, *person);
        AddLoanAndTransfer(context, *person);
        AddConfidenceAndRetirements(context, *person);
        AddStartingInjury(context, *person);
        AddCarriedLinks(context, *person);
    }
    // Without people there is nobody to draw, so no records are made.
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
        record->SetNation(Pick(context, *database.GetNationTable()));
        // The first record does not depend on the chance, so even a table with one record has a
        // second nation, provided there are nations to draw.
        if (i == 0 || context.Chance(30))
            record->SetSecondNation(Pick(context, *database.GetNationTable()));
        record->SetContinent(Pick(context, *database.GetContinentTable()));
        // Without an ActualPerson behind it, the record carries names of its own: for i equal to 7
        // they are First 7 and Second 7, with the third left empty.
        if (person == nullptr || !person->IsActualPerson())
            record->SetNames(wxString::Format("First %d", i), wxString::Format("Second %d", i), wxString());
        database.GetManagerHOFTable()->AddRecord(record);
    }
    // Installments between two clubs, or owed to one, over a person.
    const int32_t installments = count > 0 ? context.Scaled(750, 1) : 0;
    for (int32_t i = 0; i < installments; ++i) {
        Club* first = Pick(context, *database.GetClubTable());
        Club* second = Pick(context, *database.GetClubTable());
        // Without a club there can be no installment, so the loop ends, and the step still counts
        // as successful.
        if (first == nullptr)
            break;
        auto* record = new MonthlyInstallments;
        if (!record->CreateNew()) {
            delete record;
            return false;
        }
        // When both draws give the same club the second party becomes null, so a club is never
        // paired with itself.
        record->SetParties(Pick(context, people), first, second != first ? second : nullptr);
        database.GetMonthlyInstallmentsTable()->AddRecord(record);
    }
    return true;
}
