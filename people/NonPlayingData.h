#ifndef VEX_PEOPLE_NONPLAYINGDATA_H
#define VEX_PEOPLE_NONPLAYINGDATA_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "people/BaseNonPlayingData.h"

// The staff attributes of one non-player, a record of the
// NonPlayingDataTable in people_db.dat: the 40 bytes, then the record
// trailer.
class NonPlayingData : public DatabaseRecord, public BaseNonPlayingData
{
    VEX_DECLARE_POOLED(NonPlayingData)

public:
    NonPlayingData() = default;
    ~NonPlayingData() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
