#include "world/ClubTable.h"

#include "filters/ClubFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 4;
    traits.languageEntries = true;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

ClubTable::ClubTable() : DatabaseTable<Club>(MakeTraits())
{
}

Filter ClubTable::GetDefaultFilter() const
{
    return ClubFilter();
}
