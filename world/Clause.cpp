/*
 * Streams a clause as five bytes, type before value.
 */
#include "world/Clause.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(Clause, 1024)

Clause::~Clause() = default;

bool Clause::Read(BufferedDataInputStream& stream)
{
    // A failed type read stops here, with the value untouched.
    return stream.ReadUInt8(m_type) && stream.ReadInt32(m_value);
}

bool Clause::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt8(m_type) && stream.WriteInt32(m_value);
}
