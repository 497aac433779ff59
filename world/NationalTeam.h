#ifndef VEX_WORLD_NATIONALTEAM_H
#define VEX_WORLD_NATIONALTEAM_H

#include "world/Team.h"

// A team of a nation.
class NationalTeam : public Team
{
public:
    NationalTeam() = default;

    int GetStreamKind() const override { return 11; }
    int GetRecordType() const override { return 7; }
};

#endif
