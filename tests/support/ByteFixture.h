#ifndef VEX_TESTS_SUPPORT_BYTEFIXTURE_H
#define VEX_TESTS_SUPPORT_BYTEFIXTURE_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <wx/mstream.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// Little-endian byte fixtures for record and table tests.
class ByteFixture
{
public:
    ByteFixture() = default;
    ByteFixture(std::initializer_list<uint8_t> bytes) : m_bytes(bytes) {}

    ByteFixture& U8(uint8_t v)
    {
        m_bytes.push_back(v);
        return *this;
    }
    ByteFixture& I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    ByteFixture& U32(uint32_t v) { return I32(static_cast<int32_t>(v)); }
    // The 8-byte trailer of every record body: table index, unique ID.
    ByteFixture& Trailer(int32_t index, int32_t id) { return I32(index).I32(id); }

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Runs read over a stream of the bytes; consumed tells how many were read.
inline bool ReadBytes(const std::vector<uint8_t>& bytes,
                      const std::function<bool(BufferedDataInputStream&)>& read, size_t* consumed = nullptr)
{
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    BufferedDataInputStream in(memory);
    const bool ok = read(in);
    if (consumed != nullptr)
        *consumed = static_cast<size_t>(in.TellI());
    return ok;
}

// The bytes that write produces; ok tells whether every write answered true.
inline std::vector<uint8_t> WrittenBytes(const std::function<bool(BufferedDataOutputStream&)>& write,
                                         bool* ok = nullptr)
{
    wxMemoryOutputStream memory;
    bool written = false;
    {
        BufferedDataOutputStream out(memory);
        written = write(out);
        written = out.Flush() && written;
    }
    if (ok != nullptr)
        *ok = written;
    std::vector<uint8_t> bytes(memory.GetLength());
    if (!bytes.empty())
        memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

#endif
