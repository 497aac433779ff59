#include "people/PlayerTypeTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.languageEntries = true;
    return traits;
}

} // namespace

PlayerTypeTable::PlayerTypeTable() : DatabaseTable<PlayerType>(MakeTraits())
{
}
