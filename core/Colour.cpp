/*
 * Reads and writes a colour as one 16-bit number, passing on the stream's success or failure.
 */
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
