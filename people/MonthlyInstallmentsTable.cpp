#include "people/MonthlyInstallmentsTable.h"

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

MonthlyInstallmentsTable::MonthlyInstallmentsTable() : DatabaseTable<MonthlyInstallments>(MakeTraits())
{
}
