#include "world/ClubDebtTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

ClubDebtTable::ClubDebtTable() : DatabaseTable<ClubDebt>(MakeTraits())
{
}
