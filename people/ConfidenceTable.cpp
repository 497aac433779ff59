/*
 * Sets up the confidence table as edited and linked, and leaves removal by person to the shared
 * helper.
 */
#include "people/ConfidenceTable.h"

#include "core/RecordTypes.h"
#include "people/PersonLinkTableOps.h"

ConfidenceTable::ConfidenceTable()
    : DatabaseTable<Confidence>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void ConfidenceTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}
