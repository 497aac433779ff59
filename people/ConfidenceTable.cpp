#include "people/ConfidenceTable.h"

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

ConfidenceTable::ConfidenceTable() : DatabaseTable<Confidence>(MakeTraits())
{
}

void ConfidenceTable::RemovePerson(const Person* person)
{
    vex::RemoveRecordsOfPerson(*this, person);
}
