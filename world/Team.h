#ifndef VEX_WORLD_TEAM_H
#define VEX_WORLD_TEAM_H

#include "core/DatabaseRecord.h"

#include <cstdint>

// A team of a club or a nation.
class Team : public DatabaseRecord
{
public:
    Team() = default;

    // The teams table's record factory: kind 10 gives a Team, 11 a
    // NationalTeam, anything else null.
    static Team* Create(uint8_t kind);

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetStreamKind() const override { return 10; }
    int GetRecordType() const override { return 5; }
};

#endif
