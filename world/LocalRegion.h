#ifndef VEX_WORLD_LOCALREGION_H
#define VEX_WORLD_LOCALREGION_H

#include "core/DatabaseRecord.h"

// A region within a region of a nation.
class LocalRegion : public DatabaseRecord
{
public:
    LocalRegion() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 19; }
};

#endif
