/*
 * Collects written bytes in m_buffer and hands them to the parent in large pieces. Small writes
 * fill the buffer inline; one that does not fit goes through WriteSlow, which empties the buffer
 * with PassOn first so that bytes reach the parent in order. m_failed is shared by these paths
 * and, once set, is not cleared here.
 */
#include "core/BufferedDataOutputStream.h"

BufferedDataOutputStream::BufferedDataOutputStream(wxOutputStream& parent, size_t bufferSize)
    : m_parent(parent)
    , m_buffer(new uint8_t[bufferSize > 16 ? bufferSize : 16])
    , m_capacity(bufferSize > 16 ? bufferSize : 16)
{
    const wxFileOffset start = parent.TellO();
    m_origin = start == wxInvalidOffset ? 0 : start;
}

BufferedDataOutputStream::~BufferedDataOutputStream()
{
    // Uses the parent, which must therefore outlive this stream.
    PassOn();
}

bool BufferedDataOutputStream::PassOn()
{
    if (m_pos == 0 || m_failed)
        return !m_failed;
    m_parent.Write(m_buffer.get(), m_pos);
    // A short write counts as a failure just as a parent in error does.
    if (m_parent.LastWrite() != m_pos || !m_parent.IsOk())
        m_failed = true;
    m_origin += static_cast<wxFileOffset>(m_pos);
    m_pos = 0;
    return !m_failed;
}

bool BufferedDataOutputStream::WriteSlow(const void* data, size_t count)
{
    if (!PassOn())
        return false;
    // Data at least as large as the buffer skips it. Smaller data starts the emptied buffer: with
    // 2 bytes free, a 4-byte value goes whole into the next one.
    if (count >= m_capacity) {
        m_parent.Write(data, count);
        if (m_parent.LastWrite() != count || !m_parent.IsOk())
            m_failed = true;
        m_origin += static_cast<wxFileOffset>(count);
        return !m_failed;
    }
    std::memcpy(m_buffer.get(), data, count);
    m_pos = count;
    return true;
}

bool BufferedDataOutputStream::Flush()
{
    return PassOn();
}

wxFileOffset BufferedDataOutputStream::SeekO(wxFileOffset offset, wxSeekMode mode)
{
    // Buffered bytes belong at the old position, so they go out before the parent moves. This also
    // makes a move relative to the current position start from the right place.
    if (!PassOn())
        return wxInvalidOffset;
    const wxFileOffset reached = m_parent.SeekO(offset, mode);
    if (reached != wxInvalidOffset)
        m_origin = reached;
    return reached;
}

bool BufferedDataOutputStream::WriteString(const wxString& value)
{
    const wxStringCharType* chars = value.wx_str();
    const size_t length = value.length();

    // The count precedes the text, so units are counted in a first pass: a letter followed by
    // U+1F600 makes 3.
    uint32_t units = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint32_t c = static_cast<uint32_t>(chars[i]);
        units += (c > 0xFFFF && c <= 0x10FFFF) ? 2 : 1;
    }
    if (units > vex::kMaxTextLength || length > vex::kMaxTextLength || !WriteUInt32(units))
        return false;
    // The reader stops after a zero count, so a terminator here would be taken for the next value.
    if (units == 0)
        return true;

    for (size_t i = 0; i < length; ++i) {
        const uint32_t c = static_cast<uint32_t>(chars[i]);
        if (c > 0xFFFF && c <= 0x10FFFF) {
            // For U+1F600, v is 0xF600: the upper bits 0x3D give 0xD83D and the lower ten, 0x200,
            // give 0xDE00.
            const uint32_t v = c - 0x10000;
            if (!WriteUInt16(static_cast<uint16_t>(0xD800 + (v >> 10))) ||
                !WriteUInt16(static_cast<uint16_t>(0xDC00 + (v & 0x3FF))))
                return false;
        } else if (!WriteUInt16(static_cast<uint16_t>(c))) {
            return false;
        }
    }
    return WriteUInt16(0);
}

bool BufferedDataOutputStream::WriteString(const CompactString& value)
{
    const bool ascii = value.IsAscii();
    uint32_t units = 0;
    if (ascii)
        units = static_cast<uint32_t>(value.ByteLength());
    else
        value.ForEachChar([&](uint32_t c) { units += (c > 0xFFFF && c <= 0x10FFFF) ? 2 : 1; });
    // The byte length is tested as well, since units has only 32 bits and could wrap on an
    // enormous text.
    const bool tooLong = units > vex::kMaxTextLength || value.ByteLength() > 4 * size_t{vex::kMaxTextLength};
    if (tooLong || !WriteUInt32(units))
        return false;
    if (units == 0)
        return true;

    bool ok = true;
    if (ascii) {
        const char* p = value.Data();
        const size_t n = value.ByteLength();
        for (size_t i = 0; i < n && ok; ++i)
            ok = WriteUInt16(static_cast<uint16_t>(p[i]));
    } else {
        value.ForEachChar([&](uint32_t c) {
            // The callback cannot end the walk, so after a failure the remaining characters are
            // passed over.
            if (!ok)
                return;
            if (c > 0xFFFF && c <= 0x10FFFF) {
                const uint32_t v = c - 0x10000;
                ok = WriteUInt16(static_cast<uint16_t>(0xD800 + (v >> 10))) &&
                     WriteUInt16(static_cast<uint16_t>(0xDC00 + (v & 0x3FF)));
            } else {
                ok = WriteUInt16(static_cast<uint16_t>(c));
            }
        });
    }
    return ok && WriteUInt16(0);
}
