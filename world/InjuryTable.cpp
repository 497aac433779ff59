#include "world/InjuryTable.h"

#include "filters/InjuryFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 13;
    traits.languageEntries = true;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    return traits;
}

} // namespace

InjuryTable::InjuryTable() : DatabaseTable<Injury>(MakeTraits())
{
}

Filter InjuryTable::GetDefaultFilter() const
{
    return InjuryFilter();
}
