#ifndef VEX_CORE_BUFFEREDDATAOUTPUTSTREAM_H
#define VEX_CORE_BUFFEREDDATAOUTPUTSTREAM_H

#include "core/ByteOrder.h"
#include "core/CompactString.h"
#include "core/Streamable.h"
#include "core/TextLimits.h"

#include <wx/stream.h>
#include <wx/string.h>

#include <cstdint>
#include <cstring>
#include <memory>

// Writes typed values little-endian to a parent byte stream through a large
// buffer. A write answers true when its bytes were accepted; a failure of
// the parent shows when the buffer is passed on, and from then on every
// write answers false. Callers that must know whether everything reached the
// parent call Flush and test its result.
class BufferedDataOutputStream
{
public:
    static constexpr size_t kDefaultBufferSize = 256 * 1024;

    explicit BufferedDataOutputStream(wxOutputStream& parent, size_t bufferSize = kDefaultBufferSize);
    // Passes buffered bytes on; the result is lost, so savers flush first.
    virtual ~BufferedDataOutputStream();

    BufferedDataOutputStream(const BufferedDataOutputStream&) = delete;
    BufferedDataOutputStream& operator=(const BufferedDataOutputStream&) = delete;

    void SetClientMode(bool client) { m_clientMode = client; }
    bool IsClientMode() const { return m_clientMode; }
    // Writes every value big-endian instead, as a file of the other byte
    // order holds it. The system itself always writes little-endian; tests
    // make such files with it.
    void SetSwapBytes(bool swap) { m_swapBytes = swap; }
    bool GetSwapBytes() const { return m_swapBytes; }

    bool WriteBool(bool value) { return WriteRaw(static_cast<uint8_t>(value ? 1 : 0)); }
    bool WriteUInt8(uint8_t value) { return WriteRaw(value); }
    bool WriteInt8(int8_t value) { return WriteRaw(value); }
    bool WriteUInt16(uint16_t value) { return WriteValue(value); }
    bool WriteInt16(int16_t value) { return WriteValue(value); }
    bool WriteUInt32(uint32_t value) { return WriteValue(value); }
    bool WriteInt32(int32_t value) { return WriteValue(value); }
    bool WriteUInt64(uint64_t value) { return WriteValue(value); }
    bool WriteInt64(int64_t value) { return WriteValue(value); }
    bool WriteFloat(float value) { return WriteValue(value); }
    bool WriteDouble(double value) { return WriteValue(value); }

    // A u32 count of UTF-16 units, the units and a u16 zero; the empty string
    // is the count alone. Characters above U+FFFF become surrogate pairs. A
    // text of more than vex::kMaxTextLength units writes nothing and answers
    // false: no load would read it back.
    bool WriteString(const wxString& value);
    bool WriteString(const CompactString& value);

    // A reference to a record (a table index or unique ID, -1 for none):
    // an int32 that is counted, so that a test can hold what a record
    // writes against what its reference walk names (ReferenceVisitor).
    bool WriteReference(int32_t value)
    {
        ++m_referencesWritten;
        return WriteInt32(value);
    }
    uint64_t GetReferencesWritten() const { return m_referencesWritten; }

    bool WriteObject(Streamable* object) { return object != nullptr && object->Write(*this); }
    bool WriteEmbeddedObject(Streamable& object) { return object.Write(*this); }

    bool WriteBytes(const void* data, size_t count)
    {
        if (m_failed)
            return false;
        if (m_capacity - m_pos >= count) {
            std::memcpy(m_buffer.get() + m_pos, data, count);
            m_pos += count;
            return true;
        }
        return WriteSlow(data, count);
    }

    // Passes every buffered byte to the parent. False when any write so far
    // failed, now or earlier.
    bool Flush();
    bool IsOk() const { return !m_failed; }

    virtual wxFileOffset SeekO(wxFileOffset offset, wxSeekMode mode = wxFromStart);
    virtual wxFileOffset TellO() const { return m_origin + static_cast<wxFileOffset>(m_pos); }

    wxOutputStream& GetParent() const { return m_parent; }

protected:
    template <class T> bool WriteRaw(T value) { return WriteBytes(&value, sizeof(T)); }

    template <class T> bool WriteValue(T value)
    {
        if (m_swapBytes == vex::kHostIsLittleEndian)
            value = vex::SwapValue(value);
        return WriteRaw(value);
    }

private:
    bool WriteSlow(const void* data, size_t count);
    bool PassOn();

    wxOutputStream& m_parent;
    std::unique_ptr<uint8_t[]> m_buffer;
    size_t m_capacity;
    size_t m_pos = 0;
    wxFileOffset m_origin = 0; // parent position of m_buffer[0]
    uint64_t m_referencesWritten = 0;
    bool m_clientMode = false;
    bool m_swapBytes = false;
    bool m_failed = false;
};

#endif
