#ifndef VEX_WORLD_MEDIASOURCETABLE_H
#define VEX_WORLD_MEDIASOURCETABLE_H

#include "core/DatabaseTable.h"
#include "world/MediaSource.h"

class Club;

// Every MediaSource record of the database.
class MediaSourceTable : public DatabaseTable<MediaSource>
{
public:
    MediaSourceTable();

    // Clean-up for a deleted club or city: no media source keeps it as its
    // area, whatever its scope.
    void RemoveArea(const DatabaseRecord* record);
    // Clean-up for a deleted club: every club list drops it, so no list
    // keeps a club that is gone.
    void RemoveClub(const Club* club);
};

#endif
