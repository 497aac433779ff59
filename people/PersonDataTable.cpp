#include "people/PersonDataTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    return traits;
}

} // namespace

PersonDataTable::PersonDataTable() : DatabaseTable<PersonData>(MakeTraits())
{
}
