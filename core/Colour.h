#ifndef VEX_CORE_COLOUR_H
#define VEX_CORE_COLOUR_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <wx/colour.h>

#include <cstdint>

// A colour packed as RGB555: red in bits 10-14, green in 5-9, blue in 0-4.
// A value read from a file is kept exactly, bit 15 included.
class Colour : public Streamable
{
    VEX_DECLARE_POOLED(Colour)

public:
    Colour() = default;
    explicit Colour(uint16_t value) : m_value(value) {}
    Colour(const wxColour& colour) : m_value(Pack(colour)) {}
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

    // Each 5-bit field shifted left by 3, opaque. Inline, like Pack, so
    // that only code that uses them links wxCore.
    wxColour ToWxColour() const
    {
        return wxColour(static_cast<unsigned char>(((m_value >> 10) & 31) << 3),
                        static_cast<unsigned char>(((m_value >> 5) & 31) << 3),
                        static_cast<unsigned char>((m_value & 31) << 3), wxALPHA_OPAQUE);
    }

    static uint16_t Pack(const wxColour& colour)
    {
        return static_cast<uint16_t>(((colour.Red() >> 3) << 10) | ((colour.Green() >> 3) << 5) |
                                     (colour.Blue() >> 3));
    }

private:
    uint16_t m_value = 0;
};

#endif
