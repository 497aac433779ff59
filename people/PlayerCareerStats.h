#ifndef VEX_PEOPLE_PLAYERCAREERSTATS_H
#define VEX_PEOPLE_PLAYERCAREERSTATS_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstddef>
#include <cstdint>

// Eight career totals of a player, carried from file to file. On file:
// eight u16, value 0 first (16 bytes).
class PlayerCareerStats : public Streamable
{
    VEX_DECLARE_POOLED(PlayerCareerStats)

public:
    static constexpr size_t kValueCount = 8;

    PlayerCareerStats() = default;
    ~PlayerCareerStats() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint16_t GetValue(size_t index) const { return index < kValueCount ? m_values[index] : 0; }
    void SetValue(size_t index, uint16_t value)
    {
        if (index < kValueCount)
            m_values[index] = value;
    }

private:
    uint16_t m_values[kValueCount] = {};
};

#endif
