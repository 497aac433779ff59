#ifndef VEX_WORLD_CLUBHISTORY_H
#define VEX_WORLD_CLUBHISTORY_H

#include "core/DatabaseRecord.h"

// One season of a team's history.
class ClubHistory : public DatabaseRecord
{
public:
    ClubHistory() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
