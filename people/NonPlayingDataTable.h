#ifndef VEX_PEOPLE_NONPLAYINGDATATABLE_H
#define VEX_PEOPLE_NONPLAYINGDATATABLE_H

#include "core/DatabaseTable.h"
#include "people/NonPlayingData.h"

// Every NonPlayingData record of the database.
class NonPlayingDataTable : public DatabaseTable<NonPlayingData>
{
public:
    NonPlayingDataTable();
};

#endif
