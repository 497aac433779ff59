#include "world/AveragePointsTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

AveragePointsTable::AveragePointsTable() : DatabaseTable<AveragePoints>(MakeTraits())
{
}
