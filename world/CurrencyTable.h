#ifndef VEX_WORLD_CURRENCYTABLE_H
#define VEX_WORLD_CURRENCYTABLE_H

#include "core/DatabaseTable.h"
#include "world/Currency.h"

// Every Currency record of the database.
class CurrencyTable : public DatabaseTable<Currency>
{
public:
    CurrencyTable();
};

#endif
