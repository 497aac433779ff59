#ifndef VEX_WORLD_PLAYERARRAY_H
#define VEX_WORLD_PLAYERARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class Person;

// The players of a team by table index; the people table owns them.
class PlayerArray : public DatabaseRecordArray<Person, uint16_t, false>
{
    VEX_DECLARE_POOLED(PlayerArray)
public:
    PlayerArray() = default;
    ~PlayerArray() override;
};

#endif
