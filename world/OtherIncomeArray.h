/*
 * Defines the list type for a club's OtherIncome entries; apart from pooling, construction and
 * destruction, its behaviour comes from DatabaseObjectArray.
 */
#ifndef VEX_WORLD_OTHERINCOMEARRAY_H
#define VEX_WORLD_OTHERINCOMEARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/OtherIncome.h"

#include <cstdint>

// A club's other incomes; owns them.
class OtherIncomeArray : public DatabaseObjectArray<OtherIncome, uint8_t, false>
{
    VEX_DECLARE_POOLED(OtherIncomeArray)
public:
    OtherIncomeArray()
        : DatabaseObjectArray(true)
    {
    }
    ~OtherIncomeArray() override;
};

#endif
