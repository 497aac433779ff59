#ifndef VEX_WORLD_NATION_H
#define VEX_WORLD_NATION_H

#include "core/DatabaseRecord.h"

// A nation with its national teams.
class Nation : public DatabaseRecord
{
public:
    Nation() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 6; }
};

#endif
