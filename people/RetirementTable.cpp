/*
 * Sets the table up as edited and linked, with no record type, and passes removal by person to a
 * shared helper.
 */
#include "people/RetirementTable.h"

#include "core/RecordTypes.h"
#include "people/PersonLinkTableOps.h"

RetirementTable::RetirementTable()
    : DatabaseTable<Retirement>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void RetirementTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}
