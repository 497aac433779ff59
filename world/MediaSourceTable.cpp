#include "world/MediaSourceTable.h"

#include "filters/MediaSourceFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 14;
    traits.languageEntries = true;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

MediaSourceTable::MediaSourceTable() : DatabaseTable<MediaSource>(MakeTraits())
{
}

Filter MediaSourceTable::GetDefaultFilter() const
{
    return MediaSourceFilter();
}
