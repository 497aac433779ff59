#ifndef VEX_WORLD_AVERAGEPOINTSARRAY_H
#define VEX_WORLD_AVERAGEPOINTSARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class AveragePoints;

// A team's average-points records; their table owns them. Rebuilt when they are linked, never stored with the
// team.
class AveragePointsArray : public DatabaseRecordArray<AveragePoints, uint8_t, false>
{
    VEX_DECLARE_POOLED(AveragePointsArray)
public:
    AveragePointsArray() = default;
    ~AveragePointsArray() override;
};

#endif
