#ifndef VEX_WORLD_CLUBCUPPOINTS_H
#define VEX_WORLD_CLUBCUPPOINTS_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/CupYearPoints.h"
#include "world/TransferInfo.h"

#include <cstddef>
#include <cstdint>

// A club's cup points: a carried list of value pairs.
class ClubCupPoints : public TransferInfo
{
    VEX_DECLARE_POOLED(ClubCupPoints)
public:
    static constexpr uint8_t kType = 16;

    ClubCupPoints() = default;
    ~ClubCupPoints() override;

    // The list is counted by a signed byte; a count below 1 holds nothing.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    uint8_t GetType() const override { return kType; }

    size_t GetCount() const { return m_points.GetCount(); }
    CupYearPoints* GetAt(size_t index) const { return m_points.GetAt(index); }

private:
    DatabaseObjectArray<CupYearPoints, int8_t, false> m_points { true };
};

#endif
