#ifndef VEX_WORLD_NATIONTRANSFERPREFERENCEARRAY_H
#define VEX_WORLD_NATIONTRANSFERPREFERENCEARRAY_H

#include "core/PoolAllocator.h"
#include "world/LinkedObjectArray.h"
#include "world/NationTransferPreference.h"

#include <cstdint>

// A nation's transfer preferences; owns them. A byte counts them on file.
class NationTransferPreferenceArray : public LinkedObjectArray<NationTransferPreference, uint8_t>
{
    VEX_DECLARE_POOLED(NationTransferPreferenceArray)
};

#endif
