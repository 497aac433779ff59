#ifndef VEX_CORE_COLOUR_H
#define VEX_CORE_COLOUR_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

// A colour packed as RGB555: red in bits 10-14, green in 5-9, blue in 0-4.
// A value read from a file is kept exactly, bit 15 included. The editor
// converts to and from the toolkit's colours (editor/kits/ColourConversion.h).
class Colour : public Streamable
{
    VEX_DECLARE_POOLED(Colour)

public:
    Colour() = default;
    explicit Colour(uint16_t value) : m_value(value) {}
    Colour(const Colour& other) = default;
    ~Colour() override;

    Colour& operator=(const Colour& other)
    {
        m_value = other.m_value;
        return *this;
    }

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint16_t GetValue() const { return m_value; }
    void SetValue(uint16_t value) { m_value = value; }

private:
    uint16_t m_value = 0;
};

#endif
