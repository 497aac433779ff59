/*
 * Resets and streams a one-byte value that precedes the base record's own data; the language
 * entries are not streamed here.
 */
#include "people/PlayerType.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(PlayerType, 350)

bool PlayerType::CreateNew()
{
    m_value = 0;
    return DatabaseRecord::CreateNew();
}

bool PlayerType::Read(BufferedDataInputStream& stream)
{
    return stream.ReadUInt8(m_value) && DatabaseRecord::Read(stream);
}

bool PlayerType::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt8(m_value) && DatabaseRecord::Write(stream);
}
