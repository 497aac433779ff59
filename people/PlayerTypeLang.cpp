/*
 * Streams one language's value and then its texts.
 */
#include "people/PlayerTypeLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(PlayerTypeLang, 350)

bool PlayerTypeLang::Read(BufferedDataInputStream& stream)
{
    // Emptied first, so no text from an earlier read remains.
    m_texts.Clear();
    return stream.ReadInt8(m_value) && m_texts.Read(stream);
}

bool PlayerTypeLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteInt8(m_value) && m_texts.Write(stream);
}
