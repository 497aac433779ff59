#include "people/ManagerHOFTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

ManagerHOFTable::ManagerHOFTable() : DatabaseTable<ManagerHOFRecord>(MakeTraits())
{
}
