#include "people/PersonNameTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.sortBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

PersonNameTable::PersonNameTable() : DatabaseTable<PersonName>(MakeTraits())
{
}
