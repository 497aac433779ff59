#ifndef VEX_WORLD_INTERNATIONALFRIENDLYARRAY_H
#define VEX_WORLD_INTERNATIONALFRIENDLYARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"
#include "world/InternationalFriendly.h"

#include <cstdint>

// The friendlies a nation plays in, which the friendly table owns. The list
// is never stored: the friendlies attach themselves at link-up, so its
// count is not bounded by a count on file and the nation keeps every
// friendly the table gives it.
class InternationalFriendlyArray : public DatabaseRecordArray<InternationalFriendly, uint32_t, false>
{
    VEX_DECLARE_POOLED(InternationalFriendlyArray)
};

#endif
