#ifndef VEX_WORLD_CLUBRECORDARRAY_H
#define VEX_WORLD_CLUBRECORDARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class ClubRecord;

// A team's club records; their table owns them. Rebuilt when they are linked, never stored with the team.
class ClubRecordArray : public DatabaseRecordArray<ClubRecord, uint8_t, false>
{
    VEX_DECLARE_POOLED(ClubRecordArray)
public:
    ClubRecordArray() = default;
    ~ClubRecordArray() override;
};

#endif
