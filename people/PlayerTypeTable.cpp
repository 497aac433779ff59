/*
 * Sets up the player type table as named, without record type.
 */
#include "people/PlayerTypeTable.h"

#include "core/RecordTypes.h"

PlayerTypeTable::PlayerTypeTable()
    : DatabaseTable<PlayerType>(TableTraits(vex::RecordType::kNone, TableTraits::kNamed))
{
}
