#include "world/CurrencyTable.h"

CurrencyTable::CurrencyTable()
    : DatabaseTable<Currency>(TableTraits(0, TableTraits::kRenumberBeforeSave))
{
}
