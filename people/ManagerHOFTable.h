#ifndef VEX_PEOPLE_MANAGERHOFTABLE_H
#define VEX_PEOPLE_MANAGERHOFTABLE_H

#include "core/DatabaseTable.h"
#include "people/ManagerHOFRecord.h"

// Every ManagerHOFRecord record of the database.
class ManagerHOFTable : public DatabaseTable<ManagerHOFRecord>
{
public:
    ManagerHOFTable();
};

#endif
