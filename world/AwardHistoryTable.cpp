#include "world/AwardHistoryTable.h"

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

AwardHistoryTable::AwardHistoryTable() : DatabaseTable<AwardHistory>(MakeTraits())
{
}
