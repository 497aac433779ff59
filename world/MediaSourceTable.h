#ifndef VEX_WORLD_MEDIASOURCETABLE_H
#define VEX_WORLD_MEDIASOURCETABLE_H

#include "core/DatabaseTable.h"
#include "world/MediaSource.h"

// Every MediaSource record of the database.
class MediaSourceTable : public DatabaseTable<MediaSource>
{
public:
    MediaSourceTable();

    Filter GetDefaultFilter() const override;
};

#endif
