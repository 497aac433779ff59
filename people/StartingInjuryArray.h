#ifndef VEX_PEOPLE_STARTINGINJURYARRAY_H
#define VEX_PEOPLE_STARTINGINJURYARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"
#include "people/StartingInjury.h"

#include <cstdint>

// The starting injuries a person lists. The StartingInjuryTable owns
// them; each attaches itself to its person when it is linked up, so the
// list is never stored with the person and is rebuilt at every load in
// table order. At most 255 entries (a one-byte count).
class StartingInjuryArray : public DatabaseRecordArray<StartingInjury, uint8_t, false>
{
    VEX_DECLARE_POOLED(StartingInjuryArray)

public:
    StartingInjuryArray() = default;
};

#endif
