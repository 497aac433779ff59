#include "people/PersonDataTable.h"

PersonDataTable::PersonDataTable()
    : DatabaseTable<PersonData>(TableTraits(0, TableTraits::kEdited))
{
}
