#ifndef VEX_PEOPLE_PLAYINGDATATABLE_H
#define VEX_PEOPLE_PLAYINGDATATABLE_H

#include "core/DatabaseTable.h"
#include "people/PlayingData.h"

// Every PlayingData record of the database.
class PlayingDataTable : public DatabaseTable<PlayingData>
{
public:
    PlayingDataTable();
};

#endif
