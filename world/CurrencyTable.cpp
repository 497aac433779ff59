#include "world/CurrencyTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.renumberBeforeSave = true;
    return traits;
}

} // namespace

CurrencyTable::CurrencyTable() : DatabaseTable<Currency>(MakeTraits())
{
}
