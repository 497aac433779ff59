#ifndef VEX_PEOPLE_PERSONNAMETABLE_H
#define VEX_PEOPLE_PERSONNAMETABLE_H

#include "core/DatabaseTable.h"
#include "people/PersonName.h"

// Every PersonName record of the database.
class PersonNameTable : public DatabaseTable<PersonName>
{
public:
    PersonNameTable();
};

#endif
