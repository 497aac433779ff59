#ifndef VEX_WORLD_AVERAGEPOINTS_H
#define VEX_WORLD_AVERAGEPOINTS_H

#include "core/DatabaseRecord.h"

// The points a team averaged over recent seasons.
class AveragePoints : public DatabaseRecord
{
public:
    AveragePoints() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
