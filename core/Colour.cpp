#include "core/Colour.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(Colour, 1024)

Colour::~Colour() = default;

bool Colour::Read(BufferedDataInputStream& stream)
{
    return stream.ReadUInt16(m_value);
}

bool Colour::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt16(m_value);
}

uint16_t Colour::Pack(const wxColour& colour)
{
    return static_cast<uint16_t>(((colour.Red() >> 3) << 10) | ((colour.Green() >> 3) << 5) | (colour.Blue() >> 3));
}

wxColour Colour::ToWxColour() const
{
    return wxColour(static_cast<unsigned char>(((m_value >> 10) & 31) << 3),
                    static_cast<unsigned char>(((m_value >> 5) & 31) << 3),
                    static_cast<unsigned char>((m_value & 31) << 3), wxALPHA_OPAQUE);
}
