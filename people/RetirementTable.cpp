#include "people/RetirementTable.h"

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

RetirementTable::RetirementTable() : DatabaseTable<Retirement>(MakeTraits())
{
}

void RetirementTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}
