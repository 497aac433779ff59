#include "people/LoanTable.h"

#include "people/PersonLinkTableOps.h"

LoanTable::LoanTable()
    : DatabaseTable<Loan>(TableTraits(0, TableTraits::kEdited | TableTraits::kLinked))
{
}

void LoanTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}

void LoanTable::RemoveTeam(const Team* team)
{
    vex::RemoveRecordsOfTeam(*this, team);
}
