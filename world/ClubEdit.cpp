/*
 * Gives a club one editing interface over data that lives in its ClubFinance and its teams.
 * Nothing is kept here: the sporting calls look up the main team anew each time, so a change of
 * main team shows at once. Debts, history lines and new staff or players go to the main team
 * alone, while listing and removing people walks all the club's teams.
 */
#include "world/Club.h"

#include "core/DBRecordArray.h"
#include "core/ShortDate.h"
#include "world/ClubFinance.h"
#include "world/Team.h"

// The values a club shows: finance values forward to its ClubFinance, the
// sporting values to its main team. Without a main team a getter answers
// its empty value and a setter changes nothing.

int32_t Club::GetBalance() const
{
    // The finance accessors use m_finance without a null test, so it has to be set before any of
    // them is called.
    return m_finance->GetBalance();
}

void Club::SetBalance(int32_t balance)
{
    m_finance->SetBalance(balance);
}

bool Club::HasSugarDaddy() const
{
    return m_finance->HasSugarDaddy();
}

void Club::SetSugarDaddy(bool sugarDaddy)
{
    m_finance->SetSugarDaddy(sugarDaddy);
}

int32_t Club::GetFutureIncome() const
{
    return m_finance->GetFutureIncome();
}

void Club::SetFutureIncome(int32_t income)
{
    m_finance->SetFutureIncome(income);
}

const ShortDate& Club::GetFutureIncomeEndDate() const
{
    // The reference leads into the ClubFinance, so it is valid only as long as that object lives
    // and shows later changes of the date.
    return m_finance->GetFutureIncomeEndDate();
}

void Club::SetFutureIncomeEndDate(const ShortDate& date)
{
    m_finance->SetFutureIncomeEndDate(date);
}

int32_t Club::GetStadiumRental() const
{
    return m_finance->GetStadiumRental();
}

void Club::SetStadiumRental(int32_t rental)
{
    m_finance->SetStadiumRental(rental);
}

float Club::GetAverageMatchTicketPrice() const
{
    return m_finance->GetAverageMatchTicketPrice();
}

void Club::SetAverageMatchTicketPrice(float price)
{
    m_finance->SetAverageMatchTicketPrice(price);
}

uint16_t Club::GetAverageSeasonTicketPrice() const
{
    return m_finance->GetAverageSeasonTicketPrice();
}

void Club::SetAverageSeasonTicketPrice(uint16_t price)
{
    m_finance->SetAverageSeasonTicketPrice(price);
}

// A getter and a setter that forward to the main team.
#define VEX_CLUB_FORWARD(Type, Name, empty)                                                                  \
    Type Club::Get##Name() const                                                                             \
    {                                                                                                        \
        const Team* team = GetMainTeam();                                                                    \
        return team != nullptr ? team->Get##Name() : empty;                                                  \
    }                                                                                                        \
    void Club::Set##Name(Type value)                                                                         \
    {                                                                                                        \
        if (Team* team = GetMainTeam())                                                                      \
            team->Set##Name(value);                                                                          \
    }

// Each line makes one getter and one setter, so Team needs both under the same names. The
// Reputation line, for example, yields GetReputation, which answers 0 without a main team, and
// SetReputation, which then drops the value. Both budgets fall back to -1 rather than 0: that
// equals ClubDebt::kNoBudget, so a club without a main team reads as having no budget instead of a
// budget of zero.
VEX_CLUB_FORWARD(uint16_t, Reputation, 0)
VEX_CLUB_FORWARD(Stadium*, Stadium, nullptr)
VEX_CLUB_FORWARD(Competition*, Division, nullptr)
VEX_CLUB_FORWARD(Competition*, LastDivision, nullptr)
VEX_CLUB_FORWARD(uint8_t, LastPosition, 0)
VEX_CLUB_FORWARD(Competition*, NextDivision, nullptr)
VEX_CLUB_FORWARD(Competition*, OtherDivision, nullptr)
VEX_CLUB_FORWARD(Competition*, ContinentalCup, nullptr)
VEX_CLUB_FORWARD(int8_t, ContinentalSeeding, 0)
VEX_CLUB_FORWARD(int32_t, TransferBudget, -1)
VEX_CLUB_FORWARD(int32_t, WageBudget, -1)
VEX_CLUB_FORWARD(Stadium*, NewStadium, nullptr)
VEX_CLUB_FORWARD(Stadium*, AlternativeStadium, nullptr)

#undef VEX_CLUB_FORWARD

const ShortDate& Club::GetStadiumLeaveDate() const
{
    const Team* team = GetMainTeam();
    // A reference is returned, so the fallback has to be an object that outlives the call; a
    // ShortDate built locally would not.
    return team != nullptr ? team->GetStadiumLeaveDate() : ShortDate::GetNullDate();
}

void Club::SetStadiumLeaveDate(const ShortDate& date)
{
    if (Team* team = GetMainTeam())
        team->SetStadiumLeaveDate(date);
}

const ShortDate& Club::GetStadiumStartDate() const
{
    const Team* team = GetMainTeam();
    return team != nullptr ? team->GetStadiumStartDate() : ShortDate::GetNullDate();
}

void Club::SetStadiumStartDate(const ShortDate& date)
{
    if (Team* team = GetMainTeam())
        team->SetStadiumStartDate(date);
}

size_t Club::GetDebtCount() const
{
    const Team* team = GetMainTeam();
    // Answering 0 here keeps a loop over the debts from ever asking for an entry when there is no
    // main team.
    return team != nullptr ? team->GetDebtCount() : 0;
}

ClubDebt* Club::GetDebtAt(size_t index) const
{
    const Team* team = GetMainTeam();
    // The index counts within the main team's list and is handed on without a range check here.
    return team != nullptr ? team->GetDebtAt(index) : nullptr;
}

ClubDebt* Club::AddDebt()
{
    Team* team = GetMainTeam();
    // Null tells the caller that there was no main team to take the debt, so the result needs a
    // test before use.
    return team != nullptr ? team->AddDebt() : nullptr;
}

void Club::RemoveDebt(ClubDebt* debt)
{
    // No other team is asked, so the debt should be one that GetDebtAt or AddDebt of this club
    // returned.
    if (Team* team = GetMainTeam())
        team->RemoveDebt(debt);
}

void Club::GetHistory(DBRecordArray& lines) const
{
    // Clearing comes before the team test, so that a club without a main team gives an empty list
    // and not the lines of an earlier call.
    lines.Clear();
    if (const Team* team = GetMainTeam())
        team->GetHistory(lines);
}

ClubHistory* Club::AddHistory()
{
    Team* team = GetMainTeam();
    return team != nullptr ? team->AddHistory() : nullptr;
}

void Club::DeleteHistory(ClubHistory* line)
{
    if (Team* team = GetMainTeam())
        team->DeleteHistory(line);
}

Person* Club::GetManager() const
{
    const Team* team = GetMainTeam();
    // Managers of the club's other teams are not consulted.
    return team != nullptr ? team->GetManager() : nullptr;
}

void Club::AddCoach(Person* person)
{
    if (Team* team = GetMainTeam())
        team->AddCoach(person);
}

void Club::AddPhysio(Person* person)
{
    if (Team* team = GetMainTeam())
        team->AddPhysio(person);
}

void Club::AddPlayer(Person* person)
{
    if (Team* team = GetMainTeam())
        team->AddPlayer(person);
}

void Club::GetCoaches(DBRecordArray& records) const
{
    // Unlike GetHistory, this does not empty the list itself before the teams fill it. A null team
    // slot is skipped, so gaps do not end the walk.
    for (size_t i = 0; i < GetTeamCount(); ++i) {
        if (const Team* team = GetTeam(i))
            team->GetCoaches(records);
    }
}

void Club::GetPhysios(DBRecordArray& records) const
{
    for (size_t i = 0; i < GetTeamCount(); ++i) {
        if (const Team* team = GetTeam(i))
            team->GetPhysios(records);
    }
}

void Club::GetPlayers(DBRecordArray& records) const
{
    for (size_t i = 0; i < GetTeamCount(); ++i) {
        if (const Team* team = GetTeam(i))
            team->GetPlayers(records);
    }
}

void Club::RemoveCoach(Person* person)
{
    // The walk does not stop after the first team: the person may be listed by a team other than
    // the main one, even though AddCoach uses only that one.
    for (size_t i = 0; i < GetTeamCount(); ++i) {
        if (Team* team = GetTeam(i))
            team->RemoveCoach(person);
    }
}

void Club::RemovePhysio(Person* person)
{
    for (size_t i = 0; i < GetTeamCount(); ++i) {
        if (Team* team = GetTeam(i))
            team->RemovePhysio(person);
    }
}

void Club::RemovePlayer(Person* person)
{
    // The same rule as for coaches: GetPlayers gathers from every team, so a player picked from
    // its result may belong to any of them.
    for (size_t i = 0; i < GetTeamCount(); ++i) {
        if (Team* team = GetTeam(i))
            team->RemovePlayer(person);
    }
}
