#ifndef VEX_WORLD_STADIUM_H
#define VEX_WORLD_STADIUM_H

#include "core/DatabaseRecord.h"

// A stadium.
class Stadium : public DatabaseRecord
{
public:
    Stadium() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 11; }
    int GetDeleteRule() const override { return 2; }
};

#endif
