#include "world/StadiumTable.h"

#include "filters/StadiumFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 11;
    traits.languageEntries = true;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

StadiumTable::StadiumTable() : DatabaseTable<Stadium>(MakeTraits())
{
}

Filter StadiumTable::GetDefaultFilter() const
{
    return StadiumFilter();
}
