/*
 * Reads and writes a playing block and finds a byte by its property code. Read and Write handle
 * the leading marker and flag, then leave the ratings to ReadBytes and WriteBytes. Reading accepts
 * older layouts; writing produces the newest alone.
 */
#include "people/BasePlayingData.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

VEX_IMPLEMENT_POOLED(BasePlayingData, 20)

BasePlayingData::~BasePlayingData() = default;

bool BasePlayingData::Read(BufferedDataInputStream& stream)
{
    uint8_t first = 0;
    if (!stream.ReadUInt8(first))
        return false;
    // A first byte of 0 or 1 is already the flag. From 2 up it is a marker, and the flag follows
    // as a byte of its own.
    if (first < kFormMarker)
        m_flag = first == 1;
    else if (!stream.ReadBool(m_flag))
        return false;
    return ReadBytes(stream);
}

bool BasePlayingData::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt8(kFormMarker) && stream.WriteBool(m_flag) && WriteBytes(stream);
}

void BasePlayingData::Reset()
{
    std::fill(std::begin(m_bytes), std::end(m_bytes), 0);
    m_flag = false;
}

bool BasePlayingData::ReadBytes(BufferedDataInputStream& stream)
{
    if (stream.GetDataVersion() >= kFirstVersionWithByte42)
        return stream.ReadBytes(m_bytes, kByteCount);
    // Older data holds 79 bytes: 42 fill positions 0 to 41 and 37 fill positions 43 to 79, so the
    // gap is zeroed here.
    m_bytes[kByteFromVersion1106] = 0;
    return stream.ReadBytes(m_bytes, kByteFromVersion1106) &&
           stream.ReadBytes(m_bytes + kByteFromVersion1106 + 1, kByteCount - kByteFromVersion1106 - 1);
}

bool BasePlayingData::WriteBytes(BufferedDataOutputStream& stream) const
{
    return stream.WriteBytes(m_bytes, kByteCount);
}

int BasePlayingData::FindByteForCode(uint32_t code)
{
    static const auto byCode = [] {
        std::array<std::pair<uint32_t, int>, 70> table{};
        size_t i = 0;
#define VEX_PLAYING_CODE(Name, byte, text) table[i++] = {vex::FourCC(text), byte};
        VEX_PLAYING_ATTRIBUTES(VEX_PLAYING_CODE)
#undef VEX_PLAYING_CODE
        std::sort(table.begin(), table.end());
        return table;
    }();
    // Byte positions are never negative, so a pair with -1 sorts just before the entry of the same
    // code.
    const auto it = std::lower_bound(byCode.begin(), byCode.end(), std::make_pair(code, -1));
    return it != byCode.end() && it->first == code ? it->second : -1;
}
