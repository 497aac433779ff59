#ifndef VEX_PEOPLE_DAYSINFOREIGNNATION_H
#define VEX_PEOPLE_DAYSINFOREIGNNATION_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class Nation;
class ReferenceVisitor;

// The days a player has spent in one foreign nation. On file, 8 bytes:
// int32 unique ID of the nation (-1 none), int32 days.
class DaysInForeignNation : public Streamable
{
    VEX_DECLARE_POOLED(DaysInForeignNation)

public:
    DaysInForeignNation() = default;
    ~DaysInForeignNation() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void LinkUp(DatabaseTables& database);

    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation = nation; }
    int32_t GetDays() const { return m_days; }
    void SetDays(int32_t days) { m_days = days; }

private:
    RecordRef<Nation> m_nation;
    int32_t m_days = 0;
};

#endif
