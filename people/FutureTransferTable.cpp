#include "people/FutureTransferTable.h"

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

FutureTransferTable::FutureTransferTable() : DatabaseTable<FutureTransfer>(MakeTraits())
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
