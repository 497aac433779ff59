#ifndef VEX_WORLD_STADIUMCHANGE_H
#define VEX_WORLD_STADIUMCHANGE_H

#include "core/DatabaseRecord.h"

// A planned change of a team's stadium.
class StadiumChange : public DatabaseRecord
{
public:
    StadiumChange() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
