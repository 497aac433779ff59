/*
 * Builds the currency table, with renumbering before a save as its trait.
 */
#include "world/CurrencyTable.h"

#include "core/RecordTypes.h"

CurrencyTable::CurrencyTable()
    : DatabaseTable<Currency>(TableTraits(vex::RecordType::kNone, TableTraits::kRenumberBeforeSave))
{
}
