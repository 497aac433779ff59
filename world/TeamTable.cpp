#include "world/TeamTable.h"

#include "filters/ClubFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 5;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

TeamTable::TeamTable() : DatabaseTable<Team>(MakeTraits())
{
}

Filter TeamTable::GetDefaultFilter() const
{
    return ClubFilter();
}
