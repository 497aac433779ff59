#ifndef VEX_CORE_VEXDATAOUTPUTFILE_H
#define VEX_CORE_VEXDATAOUTPUTFILE_H

#include "core/BufferedDataOutputStream.h"

#include <cstdint>

// A database file being written: writes the 9-byte header when it is built
// and hides it from positions, so an offset taken with TellO lands on the
// same byte when given to VexDataInputFile::SeekI. A failed header write
// shows in the writes and the flush that follow.
class VexDataOutputFile : public BufferedDataOutputStream
{
public:
    enum ByteOrder : uint8_t { kLittleEndian, kBigEndian };

    // A little-endian file, as the editor writes them.
    VexDataOutputFile(wxOutputStream& parent, uint32_t tag, uint16_t dataVersion,
        size_t bufferSize = kDefaultBufferSize);
    // A file in the given byte order (big-endian as a big-endian machine
    // writes it); its header names the order.
    VexDataOutputFile(wxOutputStream& parent, uint32_t tag, uint16_t dataVersion, ByteOrder order);

    bool WriteHeader(uint32_t tag, uint16_t dataVersion);

    wxFileOffset SeekO(wxFileOffset offset, wxSeekMode mode = wxFromStart) override;
    wxFileOffset TellO() const override;
};

#endif
