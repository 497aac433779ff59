/*
 * Configures the table of future transfers and leaves removal by person or by team to helpers that
 * take the table itself.
 */
#include "people/FutureTransferTable.h"

#include "core/RecordTypes.h"
#include "people/PersonLinkTableOps.h"

FutureTransferTable::FutureTransferTable()
    : DatabaseTable<FutureTransfer>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void FutureTransferTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}

void FutureTransferTable::RemoveTeam(const Team* team)
{
    vex::RemoveRecordsOfTeam(*this, team);
}
