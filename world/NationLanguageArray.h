#ifndef VEX_WORLD_NATIONLANGUAGEARRAY_H
#define VEX_WORLD_NATIONLANGUAGEARRAY_H

#include "core/PoolAllocator.h"
#include "world/LinkedObjectArray.h"
#include "world/NationLanguage.h"

#include <cstdint>

// The languages spoken in a nation; owns them. A byte counts them on file.
class NationLanguageArray : public LinkedObjectArray<NationLanguage, uint8_t>
{
    VEX_DECLARE_POOLED(NationLanguageArray)
};

#endif
