#ifndef VEX_WORLD_REGION_H
#define VEX_WORLD_REGION_H

#include "core/DatabaseRecord.h"

// A region of a nation.
class Region : public DatabaseRecord
{
public:
    Region() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 18; }
};

#endif
