/*
 * Reads and writes a set of colours and a design number in one fixed order that both directions
 * share. A read that fails midway leaves the earlier fields already changed.
 */
#include "core/ColourPair.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(ColourPair, 1024)

ColourPair::~ColourPair() = default;

bool ColourPair::Read(BufferedDataInputStream& stream)
{
    if (!m_foreground.Read(stream) || !m_background.Read(stream) || !m_trim.Read(stream))
        return false;
    if (stream.GetDataVersion() >= kFirstVersionWithExtraColours) {
        if (!m_fourth.Read(stream) || !m_fifth.Read(stream))
            return false;
    }
    return stream.ReadInt8(m_kitDesign);
}

bool ColourPair::Write(BufferedDataOutputStream& stream)
{
    // The extra colours are written unconditionally, the form Read expects from version 1106 on.
    return m_foreground.Write(stream) && m_background.Write(stream) && m_trim.Write(stream) &&
           m_fourth.Write(stream) && m_fifth.Write(stream) && stream.WriteInt8(m_kitDesign);
}
