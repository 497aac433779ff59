#ifndef VEX_TESTS_SUPPORT_BYTEBUILDER_H
#define VEX_TESTS_SUPPORT_BYTEBUILDER_H

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

// Writes a hand-made fixture byte by byte, in the file's little-endian form,
// independently of the stream classes under test:
//   ByteBuilder().U8(2).I32(-1).Str(u"abc").Get()
class ByteBuilder
{
public:
    ByteBuilder& U8(uint8_t v) { return Raw(&v, 1); }
    ByteBuilder& I8(int8_t v) { return Raw(&v, 1); }
    ByteBuilder& Bool(bool v) { return U8(v ? 1 : 0); }
    ByteBuilder& U16(uint16_t v) { return Little(v, 2); }
    ByteBuilder& I16(int16_t v) { return Little(static_cast<uint16_t>(v), 2); }
    ByteBuilder& U32(uint32_t v) { return Little(v, 4); }
    ByteBuilder& I32(int32_t v) { return Little(static_cast<uint32_t>(v), 4); }
    ByteBuilder& U64(uint64_t v) { return Little(v, 8); }
    ByteBuilder& I64(int64_t v) { return Little(static_cast<uint64_t>(v), 8); }
    ByteBuilder& F32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return U32(bits);
    }
    ByteBuilder& F64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return U64(bits);
    }
    // A string as the streams store it: u32 count of UTF-16 units, the
    // units and a u16 zero; the empty string is the count alone.
    ByteBuilder& Str(const std::u16string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        if (text.empty())
            return *this;
        for (char16_t unit : text)
            U16(unit);
        return U16(0);
    }
    ByteBuilder& Bytes(std::initializer_list<uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }
    ByteBuilder& Append(const std::vector<uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    const std::vector<uint8_t>& Get() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }

private:
    ByteBuilder& Raw(const void* data, size_t count)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + count);
        return *this;
    }
    ByteBuilder& Little(uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }

    std::vector<uint8_t> m_bytes;
};

#endif
