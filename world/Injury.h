#ifndef VEX_WORLD_INJURY_H
#define VEX_WORLD_INJURY_H

#include "core/DatabaseRecord.h"

// A kind of injury.
class Injury : public DatabaseRecord
{
public:
    Injury() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 13; }
    int GetDeleteRule() const override { return 2; }
};

#endif
