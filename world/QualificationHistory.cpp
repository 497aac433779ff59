/*
 * Reads and writes one qualification history entry as four bytes: a 16-bit value, then two signed
 * bytes. Both methods must keep that order and stop at the first failure.
 */
#include "world/QualificationHistory.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(QualificationHistory, 1024)

QualificationHistory::~QualificationHistory() = default;

bool QualificationHistory::Read(BufferedDataInputStream& stream)
{
    return stream.ReadUInt16(m_value16) && stream.ReadInt8(m_byte1) && stream.ReadInt8(m_byte2);
}

bool QualificationHistory::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt16(m_value16) && stream.WriteInt8(m_byte1) && stream.WriteInt8(m_byte2);
}
