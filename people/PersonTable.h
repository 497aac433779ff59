#ifndef VEX_PEOPLE_PERSONTABLE_H
#define VEX_PEOPLE_PERSONTABLE_H

#include "core/DatabaseTable.h"
#include "people/Person.h"

// Every Person record of the database.
class PersonTable : public DatabaseTable<Person>
{
public:
    PersonTable();

    Filter GetDefaultFilter() const override;
};

#endif
