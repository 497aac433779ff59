#ifndef VEX_WORLD_COMPETITIONHISTORY_H
#define VEX_WORLD_COMPETITIONHISTORY_H

#include "core/DatabaseRecord.h"

// One season of a competition: its placed teams.
class CompetitionHistory : public DatabaseRecord
{
public:
    CompetitionHistory() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
