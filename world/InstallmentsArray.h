#ifndef VEX_WORLD_INSTALLMENTSARRAY_H
#define VEX_WORLD_INSTALLMENTSARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class MonthlyInstallments;

// The monthly installments that name a club; their table owns them. Rebuilt when they are linked, never
// stored with the club.
class InstallmentsArray : public DatabaseRecordArray<MonthlyInstallments, uint8_t, false>
{
    VEX_DECLARE_POOLED(InstallmentsArray)
public:
    InstallmentsArray() = default;
    ~InstallmentsArray() override;
};

#endif
