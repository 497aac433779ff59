#include "world/CityTable.h"

#include "filters/CityFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 9;
    traits.languageEntries = true;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

CityTable::CityTable() : DatabaseTable<City>(MakeTraits())
{
}

Filter CityTable::GetDefaultFilter() const
{
    return CityFilter();
}
