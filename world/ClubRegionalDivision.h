#ifndef VEX_WORLD_CLUBREGIONALDIVISION_H
#define VEX_WORLD_CLUBREGIONALDIVISION_H

#include "core/PoolAllocator.h"
#include "core/Propertied.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class Competition;
class DatabaseTables;
class ReferenceVisitor;

// One regional league a club plays in, with its level.
class ClubRegionalDivision : public Propertied
{
    VEX_DECLARE_POOLED(ClubRegionalDivision)
public:
    ClubRegionalDivision() = default;
    ~ClubRegionalDivision() override;

    // The level, then the division by unique ID.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // "divi" (record) and "levl" (integer).
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    void LinkUp(DatabaseTables& database);

    uint8_t GetRegionalLevel() const { return m_level; }
    void SetRegionalLevel(uint8_t level) { m_level = level; }
    Competition* GetDivision() const { return m_division; }
    void SetDivision(Competition* division) { m_division = division; }

private:
    uint8_t m_level = 0;
    RecordRef<Competition> m_division;
};

#endif
