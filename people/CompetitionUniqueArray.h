#ifndef VEX_PEOPLE_COMPETITIONUNIQUEARRAY_H
#define VEX_PEOPLE_COMPETITIONUNIQUEARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"
#include "world/Competition.h"

#include <cstdint>

// A list of competitions stored by unique ID with a one-byte count: the
// competitions an official may referee, or assist in.
class CompetitionUniqueArray : public DatabaseRecordArray<Competition, uint8_t, true>
{
    VEX_DECLARE_POOLED(CompetitionUniqueArray)

public:
    CompetitionUniqueArray() = default;
    ~CompetitionUniqueArray() override;
};

#endif
