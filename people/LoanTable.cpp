/*
 * Sets up the loan table as edited and linked, and passes removal by person or team on to the vex
 * helpers.
 */
#include "people/LoanTable.h"

#include "core/RecordTypes.h"
#include "people/PersonLinkTableOps.h"

LoanTable::LoanTable()
    : DatabaseTable<Loan>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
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
