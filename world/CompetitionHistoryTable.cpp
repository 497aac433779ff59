#include "world/CompetitionHistoryTable.h"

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

CompetitionHistoryTable::CompetitionHistoryTable() : DatabaseTable<CompetitionHistory>(MakeTraits())
{
}
