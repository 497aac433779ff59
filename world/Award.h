#ifndef VEX_WORLD_AWARD_H
#define VEX_WORLD_AWARD_H

#include "core/DatabaseRecord.h"

// An award given each season to a person or a club.
class Award : public DatabaseRecord
{
public:
    Award() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 16; }
    int GetDeleteRule() const override { return 2; }
};

#endif
