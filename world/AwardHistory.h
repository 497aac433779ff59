#ifndef VEX_WORLD_AWARDHISTORY_H
#define VEX_WORLD_AWARDHISTORY_H

#include "core/DatabaseRecord.h"

// One season of an award: who was placed first, second and third.
class AwardHistory : public DatabaseRecord
{
public:
    AwardHistory() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
