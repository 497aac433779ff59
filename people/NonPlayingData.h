#ifndef VEX_PEOPLE_NONPLAYINGDATA_H
#define VEX_PEOPLE_NONPLAYINGDATA_H

#include "core/DatabaseRecord.h"

// The staff attributes of a non-player.
class NonPlayingData : public DatabaseRecord
{
public:
    NonPlayingData() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
