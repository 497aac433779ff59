#ifndef VEX_CORE_VEXDATAINPUTFILE_H
#define VEX_CORE_VEXDATAINPUTFILE_H

#include "core/BufferedDataInputStream.h"
#include "core/FourCC.h"

#include <cstdint>

// A database file being read: reads and tests the 9-byte header when it is
// built (format marker, byte order, file tag, data version, reserved byte)
// and from then on hides it, so position 0 is the first byte of the body.
// The caller tests IsValid, the tag and the version before reading on.
class VexDataInputFile : public BufferedDataInputStream
{
public:
    static constexpr wxFileOffset kHeaderSize = 9;
    static constexpr uint32_t kFileTag = vex::FourCC(".dat");
    static constexpr uint8_t kFormatMarker = 2;

    explicit VexDataInputFile(wxInputStream& parent, size_t bufferSize = kDefaultBufferSize);

    bool ReadHeader();
    bool IsValid() const { return m_valid; }
    uint32_t GetFileTag() const { return m_fileTag; }

    wxFileOffset SeekI(wxFileOffset offset, wxSeekMode mode = wxFromStart) override;
    wxFileOffset TellI() const override;

private:
    bool m_valid = false;
    uint32_t m_fileTag = 0;
};

#endif
