/*
 * Streams a fixed run of 16-bit totals in index order, with no count or version check.
 */
#include "people/PlayerCareerStats.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(PlayerCareerStats, 1024)

PlayerCareerStats::~PlayerCareerStats() = default;

bool PlayerCareerStats::Read(BufferedDataInputStream& stream)
{
    // A failure stops the loop at once, with the earlier values already replaced.
    for (uint16_t& value : m_values) {
        if (!stream.ReadUInt16(value))
            return false;
    }
    return true;
}

bool PlayerCareerStats::Write(BufferedDataOutputStream& stream)
{
    for (uint16_t value : m_values) {
        if (!stream.WriteUInt16(value))
            return false;
    }
    return true;
}
