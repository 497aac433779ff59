#include "people/RetirementTable.h"

#include "people/PersonLinkTableOps.h"

RetirementTable::RetirementTable()
    : DatabaseTable<Retirement>(TableTraits(0, TableTraits::kEdited | TableTraits::kLinked))
{
}

void RetirementTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}
