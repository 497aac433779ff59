/*
 * Reads the fixed header while the object is built, then shifts positions by its 9 bytes, so body
 * offset 0 is byte 9 of the underlying stream.
 */
#include "core/VexDataInputFile.h"

#include <limits>

VexDataInputFile::VexDataInputFile(wxInputStream& parent, size_t bufferSize)
    : BufferedDataInputStream(parent, bufferSize)
{
    m_valid = ReadHeader();
}

bool VexDataInputFile::ReadHeader()
{
    uint8_t marker = 0;
    if (!ReadUInt8(marker) || marker != kFormatMarker)
        return false;
    // The byte order must be settled before the tag and version, the first values wider than one
    // byte, are read.
    uint8_t byteOrder = 0;
    if (!ReadUInt8(byteOrder))
        return false;
    // 0 marks a big-endian file; the tag and the version already follow it.
    SetSwapBytes(byteOrder == 0);
    if (!ReadUInt32(m_fileTag))
        return false;
    uint16_t version = 0;
    if (!ReadUInt16(version))
        return false;
    SetDataVersion(version);
    return ReadExpectedUInt8(0, true);
}

wxFileOffset VexDataInputFile::SeekI(wxFileOffset offset, wxSeekMode mode)
{
    if (mode == wxFromStart) {
        // Tested by subtraction, since adding the 9 first could overflow the signed offset.
        if (offset > std::numeric_limits<wxFileOffset>::max() - kHeaderSize)
            return wxInvalidOffset;
        offset += kHeaderSize;
    }
    const wxFileOffset reached = BufferedDataInputStream::SeekI(offset, mode);
    return reached == wxInvalidOffset ? wxInvalidOffset : reached - kHeaderSize;
}

wxFileOffset VexDataInputFile::TellI() const
{
    return BufferedDataInputStream::TellI() - kHeaderSize;
}
