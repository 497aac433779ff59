#include "world/AwardTable.h"

#include "filters/AwardFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 16;
    traits.languageEntries = true;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

AwardTable::AwardTable() : DatabaseTable<Award>(MakeTraits())
{
}

Filter AwardTable::GetDefaultFilter() const
{
    return AwardFilter();
}
