#ifndef VEX_WORLD_QUALIFICATIONHISTORYARRAY_H
#define VEX_WORLD_QUALIFICATIONHISTORYARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/QualificationHistory.h"

#include <cstdint>

// A nation's qualification history; owns its entries. A byte counts them
// on file.
class QualificationHistoryArray : public DatabaseObjectArray<QualificationHistory, uint8_t, false>
{
    VEX_DECLARE_POOLED(QualificationHistoryArray)

public:
    QualificationHistoryArray() : DatabaseObjectArray(true) {}
};

#endif
