/*
 * Writes the header field for field as VexDataInputFile reads it and shifts positions by the same
 * 9 bytes: body offset 100 is byte 109 in both classes.
 */
#include "core/VexDataOutputFile.h"

#include "core/VexDataInputFile.h"

#include <limits>

VexDataOutputFile::VexDataOutputFile(wxOutputStream& parent, uint32_t tag, uint16_t dataVersion,
    size_t bufferSize)
    : BufferedDataOutputStream(parent, bufferSize)
{
    WriteHeader(tag, dataVersion);
}

VexDataOutputFile::VexDataOutputFile(wxOutputStream& parent, uint32_t tag, uint16_t dataVersion, ByteOrder order)
    : BufferedDataOutputStream(parent, kDefaultBufferSize)
{
    // Set before the header goes out, because WriteHeader takes both the order byte and the layout
    // of the tag and version from this setting.
    SetSwapBytes(order == kBigEndian);
    WriteHeader(tag, dataVersion);
}

bool VexDataOutputFile::WriteHeader(uint32_t tag, uint16_t dataVersion)
{
    // 1 marks a little-endian file, 0 a big-endian one.
    return WriteUInt8(VexDataInputFile::kFormatMarker) && WriteUInt8(GetSwapBytes() ? 0 : 1) && WriteUInt32(tag) &&
           WriteUInt16(dataVersion) && WriteUInt8(0);
}

wxFileOffset VexDataOutputFile::SeekO(wxFileOffset offset, wxSeekMode mode)
{
    constexpr wxFileOffset header = VexDataInputFile::kHeaderSize;
    if (mode == wxFromStart) {
        if (offset > std::numeric_limits<wxFileOffset>::max() - header)
            return wxInvalidOffset;
        offset += header;
    }
    const wxFileOffset reached = BufferedDataOutputStream::SeekO(offset, mode);
    // The failure value passes through unshifted; otherwise -1 would become -10 and no longer read
    // as a failure.
    return reached == wxInvalidOffset ? wxInvalidOffset : reached - header;
}

wxFileOffset VexDataOutputFile::TellO() const
{
    return BufferedDataOutputStream::TellO() - VexDataInputFile::kHeaderSize;
}
