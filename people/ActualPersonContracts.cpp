// The fields of a person's club and nation contracts as the person panels
// show them: each getter gives a default and each setter does nothing while
// the person has no such contract.
#include "people/ActualPerson.h"

#include "people/Contract.h"

namespace {

// The result type comes from the default alone, so int8_t{0} yields an int8_t and int32_t{0} an
// int32_t; give the default in the type the getter returns. The value is returned by copy, and the
// getter is run only on a real contract.
template <class Value, class Get> Value ContractValue(const Contract* contract, Value none, Get get)
{
    return contract != nullptr ? get(*contract) : none;
}

// Gives no sign when there is no contract, so a caller who must know whether the edit took effect
// has to ask GetClubContract or GetNationContract first. The lambda runs before this returns,
// which is why the setters can capture their arguments by reference.
template <class Set> void ChangeContract(Contract* contract, Set set)
{
    if (contract != nullptr)
        set(*contract);
}

} // namespace

// GetClubContract looks for the contract with the contracted team's club. The null date therefore
// also comes back when that team has no club, or when the person's only club contract is the
// co-owner's.
ShortDate ActualPerson::GetClubContractStarted() const
{
    return ContractValue(GetClubContract(), ShortDate::GetNullDate(), [](const Contract& c) { return c.GetStartDate(); });
}

ShortDate ActualPerson::GetClubContractExpires() const
{
    return ContractValue(GetClubContract(), ShortDate::GetNullDate(), [](const Contract& c) { return c.GetExpiryDate(); });
}

// Set the team before the date: SetContractedTeam writes its own start date into the contract and
// would replace one given here earlier.
void ActualPerson::SetClubContractStarted(const ShortDate& date)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetStartDate(date); });
}

void ActualPerson::SetClubContractExpires(const ShortDate& date)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetExpiryDate(date); });
}

// False covers both a contract that is not full time and no club contract; only GetClubContract
// tells them apart.
bool ActualPerson::IsClubFullTime() const
{
    return ContractValue(GetClubContract(), false, [](const Contract& c) { return c.IsFullTime(); });
}

void ActualPerson::SetClubFullTime(bool fullTime)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetFullTime(fullTime); });
}

int32_t ActualPerson::GetClubWage() const
{
    return ContractValue(GetClubContract(), int32_t{0}, [](const Contract& c) { return c.GetWage(); });
}

// Changes the contracted club's contract only; the co-owner's wage goes through SetCoownWage.
void ActualPerson::SetClubWage(int32_t wage)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetWage(wage); });
}

int32_t ActualPerson::GetAppearanceBonus() const
{
    return ContractValue(GetClubContract(), int32_t{0}, [](const Contract& c) { return c.GetAppearanceBonus(); });
}

void ActualPerson::SetAppearanceBonus(int32_t bonus)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetAppearanceBonus(bonus); });
}

int32_t ActualPerson::GetGoalBonus() const
{
    return ContractValue(GetClubContract(), int32_t{0}, [](const Contract& c) { return c.GetGoalBonus(); });
}

void ActualPerson::SetGoalBonus(int32_t bonus)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetGoalBonus(bonus); });
}

// The clause getters of a contract answer -1 for a clause it lacks; the
// panels show 0 for a person without a club contract.
int8_t ActualPerson::GetPromotionWageIncrease() const
{
    return ContractValue(GetClubContract(), int8_t{0}, [](const Contract& c) { return c.GetPromotionWageIncrease(); });
}

// The int is handed on unchanged although the getter answers an int8_t, so this method does no
// narrowing or range check of its own.
void ActualPerson::SetPromotionWageIncrease(int value)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetPromotionWageIncrease(value); });
}

// A test for nonzero would take the -1 of a contract without the clause for a real decrease; test
// for a value above 0.
int8_t ActualPerson::GetRelegationWageDecrease() const
{
    return ContractValue(GetClubContract(), int8_t{0}, [](const Contract& c) { return c.GetRelegationWageDecrease(); });
}

void ActualPerson::SetRelegationWageDecrease(int value)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetRelegationWageDecrease(value); });
}

int8_t ActualPerson::GetYearlyWageIncrease() const
{
    return ContractValue(GetClubContract(), int8_t{0}, [](const Contract& c) { return c.GetYearlyWageIncrease(); });
}

void ActualPerson::SetYearlyWageIncrease(int value)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetYearlyWageIncrease(value); });
}

// An answer of 0 does not prove that a contract exists.
int32_t ActualPerson::GetMinimumFee() const
{
    return ContractValue(GetClubContract(), int32_t{0}, [](const Contract& c) { return c.GetMinimumFee(); });
}

void ActualPerson::SetMinimumFee(int32_t value)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetMinimumFee(value); });
}

int32_t ActualPerson::GetRelegationReleaseFee() const
{
    return ContractValue(GetClubContract(), int32_t{0}, [](const Contract& c) { return c.GetRelegationReleaseFee(); });
}

void ActualPerson::SetRelegationReleaseFee(int32_t value)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetRelegationReleaseFee(value); });
}

int32_t ActualPerson::GetNonPromotionReleaseFee() const
{
    return ContractValue(GetClubContract(), int32_t{0}, [](const Contract& c) { return c.GetNonPromotionReleaseFee(); });
}

void ActualPerson::SetNonPromotionReleaseFee(int32_t value)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetNonPromotionReleaseFee(value); });
}

// The default is -1 rather than 0, as in GetLoanSquadNumber, so a missing contract cannot be
// mistaken for number 0.
int8_t ActualPerson::GetSquadNumber() const
{
    return ContractValue(GetClubContract(), int8_t{-1}, [](const Contract& c) { return c.GetSquadNumber(); });
}

void ActualPerson::SetSquadNumber(int number)
{
    ChangeContract(GetClubContract(), [&](Contract& c) { c.SetSquadNumber(number); });
}

// GetNationContract searches the contract list without asking for the national team, so the nation
// getters do not depend on m_nationalTeam in the way the club getters depend on the contracted
// team.
ShortDate ActualPerson::GetNationContractStarted() const
{
    return ContractValue(GetNationContract(), ShortDate::GetNullDate(), [](const Contract& c) { return c.GetStartDate(); });
}

ShortDate ActualPerson::GetNationContractExpires() const
{
    return ContractValue(GetNationContract(), ShortDate::GetNullDate(), [](const Contract& c) { return c.GetExpiryDate(); });
}

int32_t ActualPerson::GetNationWage() const
{
    return ContractValue(GetNationContract(), int32_t{0}, [](const Contract& c) { return c.GetWage(); });
}

// Has to follow SetContractedNation, which puts its own start date into the contract whenever the
// national team changes.
void ActualPerson::SetNationContractStarted(const ShortDate& date)
{
    ChangeContract(GetNationContract(), [&](Contract& c) { c.SetStartDate(date); });
}

void ActualPerson::SetNationContractExpires(const ShortDate& date)
{
    ChangeContract(GetNationContract(), [&](Contract& c) { c.SetExpiryDate(date); });
}

// A wage given before the person has a nation contract is dropped, not kept for later.
void ActualPerson::SetNationWage(int32_t wage)
{
    ChangeContract(GetNationContract(), [&](Contract& c) { c.SetWage(wage); });
}
