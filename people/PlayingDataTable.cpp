#include "people/PlayingDataTable.h"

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

PlayingDataTable::PlayingDataTable() : DatabaseTable<PlayingData>(MakeTraits())
{
}
