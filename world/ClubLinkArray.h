#ifndef VEX_WORLD_CLUBLINKARRAY_H
#define VEX_WORLD_CLUBLINKARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/ClubLink.h"

#include <cstdint>

// The affiliations a club takes part in. The links belong to the
// Database's club-link table: this list never deletes them, and it is
// never written.
class ClubLinkArray : public DatabaseObjectArray<ClubLink, uint8_t, false>
{
    VEX_DECLARE_POOLED(ClubLinkArray)
public:
    ClubLinkArray()
        : DatabaseObjectArray(false)
    {
    }
    ~ClubLinkArray() override;
};

#endif
