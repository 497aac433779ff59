#include "world/WeatherTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 12;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    return traits;
}

} // namespace

WeatherTable::WeatherTable() : DatabaseTable<Weather>(MakeTraits())
{
}
