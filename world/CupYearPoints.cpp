/*
 * Streams a pair of 16-bit values. Changing the order in Read or Write alone would swap the two on
 * the next load.
 */
#include "world/CupYearPoints.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(CupYearPoints, 1024)

CupYearPoints::~CupYearPoints() = default;

bool CupYearPoints::Read(BufferedDataInputStream& stream)
{
    return stream.ReadUInt16(m_second) && stream.ReadUInt16(m_first);
}

bool CupYearPoints::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt16(m_second) && stream.WriteUInt16(m_first);
}
