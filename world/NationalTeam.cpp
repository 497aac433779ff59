/*
 * Reads and writes a national team as a fixed prefix followed by the shared team body. The prefix
 * carries no team data: reading checks its constants and keeps none of them, and writing produces
 * them again. It has to be consumed in full, or the body would start at the wrong byte.
 */
#include "world/NationalTeam.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/ShortDate.h"

VEX_IMPLEMENT_POOLED(NationalTeam, 240)

namespace {

// Data versions of the two forms of the prefix's tail.
constexpr uint16_t kVersionShortTail = 1109;
constexpr uint16_t kLastVersionShortTail = 1113;
// Follows directly on the last short-tail version, so no version has both tails.
constexpr uint16_t kVersionLongTail = 1114;
constexpr int kLongTailEntries = 4;

// The tail depends on the data version: 1108 has none, 1110 has one 16-bit zero, and 1114 has four
// pairs of a 32-bit and an 8-bit zero, 20 bytes in all.
bool ReadPrefix(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!ShortDate::ReadExpectedNull(stream) || !ShortDate::ReadExpectedNull(stream)
        || !stream.ReadExpectedInt8(26, true) || !stream.ReadExpectedInt8(0, true)
        || !stream.ReadExpectedUInt8(0, true) || !stream.ReadExpectedUInt8(0, true)
        || !stream.ReadExpectedInt8(0, true) || !stream.ReadExpectedInt8(0, true))
        return false;
    if (version >= kVersionShortTail && version <= kLastVersionShortTail
        && !stream.ReadExpectedUInt16(0, true))
        return false;
    if (version >= kVersionLongTail) {
        for (int i = 0; i < kLongTailEntries; ++i) {
            if (!stream.ReadExpectedInt32(0, true) || !stream.ReadExpectedUInt8(0, true))
                return false;
        }
    }
    return true;
}

// Writes the long tail whatever version was read, so the output matches the layout for 1114 and
// later.
bool WritePrefix(BufferedDataOutputStream& stream)
{
    ShortDate null;
    if (!null.Write(stream) || !null.Write(stream) || !stream.WriteInt8(26) || !stream.WriteInt8(0)
        || !stream.WriteUInt8(0) || !stream.WriteUInt8(0) || !stream.WriteInt8(0) || !stream.WriteInt8(0))
        return false;
    for (int i = 0; i < kLongTailEntries; ++i) {
        if (!stream.WriteInt32(0) || !stream.WriteUInt8(0))
            return false;
    }
    return true;
}

} // namespace

NationalTeam::~NationalTeam() = default;

bool NationalTeam::Read(BufferedDataInputStream& stream)
{
    return ReadPrefix(stream) && ReadTeamBody(stream);
}

bool NationalTeam::Write(BufferedDataOutputStream& stream)
{
    return WritePrefix(stream) && WriteTeamBody(stream);
}
