#ifndef VEX_CORE_BUFFEREDDATAINPUTSTREAM_H
#define VEX_CORE_BUFFEREDDATAINPUTSTREAM_H

#include "core/ByteOrder.h"
#include "core/CompactString.h"
#include "core/Streamable.h"
#include "core/TextLimits.h"

#include <wx/stream.h>
#include <wx/string.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

// Reads the typed values of a database file from a parent byte stream.
//
// A full-size database is tens of millions of small values, so every typed
// read is an inline copy out of a large buffer; only a read that crosses the
// end of the buffer calls into the parent stream. Each reader answers true
// only when all of the value's bytes arrived.
class BufferedDataInputStream
{
public:
    static constexpr size_t kDefaultBufferSize = 256 * 1024;

    explicit BufferedDataInputStream(wxInputStream& parent, size_t bufferSize = kDefaultBufferSize);
    virtual ~BufferedDataInputStream();

    BufferedDataInputStream(const BufferedDataInputStream&) = delete;
    BufferedDataInputStream& operator=(const BufferedDataInputStream&) = delete;

    uint16_t GetDataVersion() const { return m_dataVersion; }
    void SetDataVersion(uint16_t version) { m_dataVersion = version; }
    bool GetSwapBytes() const { return m_swapBytes; }
    void SetSwapBytes(bool swap) { m_swapBytes = swap; }

    bool ReadBool(bool& value)
    {
        uint8_t byte = 0;
        const bool ok = ReadRaw(byte);
        value = ok && byte != 0;
        return ok;
    }
    bool ReadUInt8(uint8_t& value) { return ReadRaw(value); }
    bool ReadInt8(int8_t& value) { return ReadRaw(value); }
    bool ReadUInt16(uint16_t& value) { return ReadValue(value); }
    bool ReadInt16(int16_t& value) { return ReadValue(value); }
    bool ReadUInt32(uint32_t& value) { return ReadValue(value); }
    bool ReadInt32(int32_t& value) { return ReadValue(value); }
    bool ReadUInt64(uint64_t& value) { return ReadValue(value); }
    bool ReadInt64(int64_t& value) { return ReadValue(value); }
    bool ReadFloat(float& value) { return ReadValue(value); }
    bool ReadDouble(double& value) { return ReadValue(value); }

    // A u32 count of UTF-16 units, the units, then a u16 terminator that is
    // not checked. A missing count reads as the empty string; a count above
    // vex::kMaxTextLength fails at once. The text is appended to what the
    // target holds.
    bool ReadString(wxString& value);
    // The same units, limits and results, read straight into the compact
    // form (also appended).
    bool ReadString(CompactString& value);

    bool ReadObject(Streamable* object) { return object != nullptr && object->Read(*this); }
    bool ReadEmbeddedObject(Streamable& object) { return object.Read(*this); }

    // Steps over an obsolete 32-bit field.
    bool SkipInt32() { return Skip(4); }
    bool Skip(size_t count);

    // Read one value and, when check is set, answer whether it was the value
    // the writer always puts there.
    bool ReadExpectedUInt8(uint8_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedInt8(int8_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedChar(int8_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedUInt16(uint16_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedInt16(int16_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedUInt32(uint32_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedInt32(int32_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedUInt64(uint64_t expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedFloat(float expected, bool check) { return ReadExpected(expected, check); }
    bool ReadExpectedDouble(double expected, bool check) { return ReadExpected(expected, check); }

    // Raw bytes, no byte-order handling.
    bool ReadBytes(void* buffer, size_t count)
    {
        if (m_end - m_pos >= count) {
            std::memcpy(buffer, m_buffer.get() + m_pos, count);
            m_pos += count;
            return true;
        }
        return ReadSlow(buffer, count);
    }

    // Positions count from the start of the parent stream. The file class
    // that reads the 9-byte header overrides both to hide the header.
    virtual wxFileOffset SeekI(wxFileOffset offset, wxSeekMode mode = wxFromStart);
    virtual wxFileOffset TellI() const { return Position(); }

    // True when the parent has no more bytes and the buffer is empty.
    bool AtEnd();

    // Up to count raw bytes, at least one unless the input has ended: what
    // the buffer holds first, then one read of the parent. Lets another
    // stream (a decompressor) continue from this stream's position.
    size_t ReadAvailable(void* buffer, size_t count);

    wxInputStream& GetParent() const { return m_parent; }

    // What made reads fail, when the stream itself knows: the input ran out
    // (a value cut short or a read error of the parent), or a text claimed
    // more units than vex::kMaxTextLength. A read refused for its value
    // (a marker that is not 0, a count that is negative) leaves None.
    enum class Failure : uint8_t { None, InputEnded, TextTooLong };
    Failure GetFailure() const { return m_failure; }
    // The count of the text refused as too long.
    uint32_t GetRefusedTextLength() const { return m_refusedTextLength; }

protected:
    template <class T> bool ReadRaw(T& value)
    {
        if (m_end - m_pos >= sizeof(T)) {
            std::memcpy(&value, m_buffer.get() + m_pos, sizeof(T));
            m_pos += sizeof(T);
            return true;
        }
        return ReadSlow(&value, sizeof(T));
    }

    template <class T> bool ReadValue(T& value)
    {
        if (!ReadRaw(value))
            return false;
        if (m_swapBytes == vex::kHostIsLittleEndian)
            value = vex::SwapValue(value);
        return true;
    }

    template <class T> bool ReadExpected(T expected, bool check)
    {
        T value{};
        if (!ReadValue(value))
            return false;
        return !check || value == expected;
    }

private:
    // The parent position of the next byte, whatever a derived TellI hides.
    wxFileOffset Position() const { return m_origin + static_cast<wxFileOffset>(m_pos); }
    bool ReadSlow(void* target, size_t count);
    // Reads count UTF-16 units and passes each character to push(uint32_t):
    // a surrogate pair joins where wchar_t can hold the result, any other
    // surrogate is a character of its own. False when the units ran out.
    template <class Push> bool ReadStringUnits(uint32_t count, Push push);
    bool RefuseTextLength(uint32_t count);
    size_t Refill();

    wxInputStream& m_parent;
    std::unique_ptr<uint8_t[]> m_buffer;
    size_t m_capacity;
    size_t m_pos = 0;
    size_t m_end = 0;
    wxFileOffset m_origin = 0; // parent position of m_buffer[0]
    uint16_t m_dataVersion = 0;
    bool m_swapBytes = false;
    Failure m_failure = Failure::None;
    uint32_t m_refusedTextLength = 0;
    std::string m_stringScratch; // encoded text of the string being read
};

#endif
