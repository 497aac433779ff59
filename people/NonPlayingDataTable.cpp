#include "people/NonPlayingDataTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    return traits;
}

} // namespace

NonPlayingDataTable::NonPlayingDataTable() : DatabaseTable<NonPlayingData>(MakeTraits())
{
}
