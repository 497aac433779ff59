/*
 * Declares the holder of a player's foreign-nation days, which reads several layouts of its block,
 * writes one and forwards link-up to the list.
 */
#ifndef VEX_PEOPLE_EXTRAPLAYINGDATA_H
#define VEX_PEOPLE_EXTRAPLAYINGDATA_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"
#include "people/DaysInForeignNationArray.h"

#include <cstdint>

class DatabaseTables;
class ReferenceVisitor;

// The days a player has spent in foreign nations, between fixed fields.
// Written: 6 bytes plus 8 per entry.
class ExtraPlayingData : public Streamable
{
    VEX_DECLARE_POOLED(ExtraPlayingData)

public:
    // Read compares these three with the stream's data version; a stream below a threshold lacks
    // that field, and its bytes must not be consumed.
    static constexpr uint16_t kFirstVersionWithList = 1066;
    static constexpr uint16_t kFirstVersionWithFifthByte = 1118;
    static constexpr uint16_t kFirstVersionWithSixthByte = 1140;

    ExtraPlayingData() = default;
    ~ExtraPlayingData() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void LinkUp(DatabaseTables& database);

    DaysInForeignNationArray& GetDaysInForeignNations() { return m_days; }
    const DaysInForeignNationArray& GetDaysInForeignNations() const { return m_days; }

private:
    // Held by value, so the list exists as long as this object and the getters can return
    // references.
    DaysInForeignNationArray m_days;
};

#endif
