#include "people/ConfidenceTable.h"

#include "people/PersonLinkTableOps.h"

ConfidenceTable::ConfidenceTable()
    : DatabaseTable<Confidence>(TableTraits(0, TableTraits::kEdited | TableTraits::kLinked))
{
}

void ConfidenceTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}
