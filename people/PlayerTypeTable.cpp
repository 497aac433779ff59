#include "people/PlayerTypeTable.h"

PlayerTypeTable::PlayerTypeTable()
    : DatabaseTable<PlayerType>(TableTraits(0, TableTraits::kNamed))
{
}
