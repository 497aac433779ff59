#ifndef VEX_PEOPLE_PERSONDATATABLE_H
#define VEX_PEOPLE_PERSONDATATABLE_H

#include "core/DatabaseTable.h"
#include "people/PersonData.h"

// Every PersonData record of the database.
class PersonDataTable : public DatabaseTable<PersonData>
{
public:
    PersonDataTable();
};

#endif
