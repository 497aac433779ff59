/*
 * Loads, saves and clears the staff attributes as one raw block of 40 bytes. There is no marker,
 * count or version test, so the order in memory is the stored order.
 */
#include "people/BaseNonPlayingData.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <algorithm>
#include <iterator>

VEX_IMPLEMENT_POOLED(BaseNonPlayingData, 10)

BaseNonPlayingData::~BaseNonPlayingData() = default;

bool BaseNonPlayingData::Read(BufferedDataInputStream& stream)
{
    return stream.ReadBytes(m_bytes, kByteCount);
}

bool BaseNonPlayingData::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteBytes(m_bytes, kByteCount);
}

void BaseNonPlayingData::Reset()
{
    std::fill(std::begin(m_bytes), std::end(m_bytes), 0);
}
