#ifndef VEX_WORLD_WEATHERCHANCES_H
#define VEX_WORLD_WEATHERCHANCES_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/Streamable.h"

#include <cstddef>
#include <cstdint>

// A weather chance table: N signed percentages stored as bytes, one after
// the other. Wind, Precipitation and Temperature name the slots.
template <size_t N> class WeatherChances : public Streamable
{
public:
    static constexpr size_t kCount = N;

    bool Read(BufferedDataInputStream& stream) override
    {
        for (int8_t& value : m_values)
            if (!stream.ReadInt8(value))
                return false;
        return true;
    }

    bool Write(BufferedDataOutputStream& stream) override
    {
        for (int8_t value : m_values)
            if (!stream.WriteInt8(value))
                return false;
        return true;
    }

    // Nothing forces a table to add up to 100; the season page shows the sum.
    int16_t GetTotal() const
    {
        int16_t total = 0;
        for (int8_t value : m_values)
            total = static_cast<int16_t>(total + value);
        return total;
    }

    int8_t GetAt(size_t slot) const { return slot < N ? m_values[slot] : 0; }
    void SetAt(size_t slot, int8_t value)
    {
        if (slot < N)
            m_values[slot] = value;
    }

protected:
    int8_t m_values[N] = {};
};

#endif
