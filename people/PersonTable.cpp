#include "people/PersonTable.h"

#include "filters/PersonFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 3;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.sortBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

PersonTable::PersonTable() : DatabaseTable<Person>(MakeTraits())
{
}

Filter PersonTable::GetDefaultFilter() const
{
    return PersonFilter();
}
