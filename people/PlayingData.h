#ifndef VEX_PEOPLE_PLAYINGDATA_H
#define VEX_PEOPLE_PLAYINGDATA_H

#include "core/DatabaseRecord.h"

// The playing attributes of a player.
class PlayingData : public DatabaseRecord
{
public:
    PlayingData() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
