#ifndef VEX_WORLD_COMPETITION_H
#define VEX_WORLD_COMPETITION_H

#include "core/DatabaseRecord.h"

// A league or cup competition.
class Competition : public DatabaseRecord
{
public:
    Competition() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 10; }
};

#endif
