#include "people/LoanTable.h"

#include "people/PersonLinkTableOps.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

LoanTable::LoanTable() : DatabaseTable<Loan>(MakeTraits())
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
