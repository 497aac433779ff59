#ifndef VEX_PEOPLE_PLAYINGDATA_H
#define VEX_PEOPLE_PLAYINGDATA_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "people/BasePlayingData.h"

#include <cstdint>

// The playing ratings of one player, a record of the PlayingDataTable in
// people_db.dat. On file the 80 bytes (byte 42 only from data version
// 1106; files up to 1054 follow them with a 0 byte) and the record trailer;
// the record form has no marker and no flag.
class PlayingData : public DatabaseRecord, public BasePlayingData
{
    VEX_DECLARE_POOLED(PlayingData)

public:
    static constexpr uint16_t kLastVersionWithTrailingByte = 1054;

    PlayingData() = default;
    ~PlayingData() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
