#ifndef VEX_WORLD_CLUB_H
#define VEX_WORLD_CLUB_H

#include "core/DatabaseRecord.h"

// A club with its teams, finances and records.
class Club : public DatabaseRecord
{
public:
    Club() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 4; }
    int GetDeleteRule() const override { return 2; }
};

#endif
