/*
 * Keeps a text in a single machine word, m_bits: 0 for the empty text, the bytes themselves with a
 * tag byte for a short one, or the address of a heap block for a longer one. Assign encodes a
 * wxString into UTF-8-style bytes and AssignBytes picks the form; Data and ByteLength hide that
 * choice from the methods that read, compare and decode. A block belongs to one string, so copying
 * duplicates the bytes and moving hands the block over.
 */
#include "core/CompactString.h"

#include "core/ByteOrder.h"

#include <algorithm>
#include <memory>

namespace {

// A heap block: one byte of length below 255, otherwise 255 and the size_t
// length; then the bytes.
constexpr unsigned char kLongLength = 0xFF;
constexpr size_t kLongHeader = 1 + sizeof(size_t);

// 255 itself needs the long form, as that byte value is the marker: 254 bytes of text take a
// 1-byte header, 255 take 9 where size_t has 8 bytes.
size_t HeaderSize(size_t size) { return size < kLongLength ? 1 : kLongHeader; }

// A short scratch area on the stack that moves to the heap for long texts.
template <class T, size_t N> class Scratch
{
public:
    // The area belongs to this object and is not initialised; a later call may free the heap area
    // an earlier one returned.
    T* Get(size_t count)
    {
        if (count <= N)
            return m_local;
        m_heap.reset(new T[count]);
        return m_heap.get();
    }

private:
    T m_local[N];
    std::unique_ptr<T[]> m_heap;
};

} // namespace

// The tag must share the byte with the word's lowest bit, the bit that tells inline text from an
// address: the first byte in memory on a little-endian host, the last on a big-endian one.
size_t CompactString::TagByteIndex() { return vex::kHostIsLittleEndian ? 0 : sizeof(uintptr_t) - 1; }

CompactString& CompactString::operator=(const CompactString& other)
{
    if (this != &other)
        AssignBytes(other.Data(), other.ByteLength());
    return *this;
}

CompactString& CompactString::operator=(CompactString&& other) noexcept
{
    if (this != &other) {
        Release();
        m_bits = other.m_bits;
        // The source becomes empty, so that its destructor does not free the block taken over
        // here.
        other.m_bits = 0;
    }
    return *this;
}

// Leaves m_bits as it was, so the caller must overwrite it at once or the block would be freed
// twice.
void CompactString::Release() noexcept
{
    if (m_bits != 0 && !IsInline())
        delete[] reinterpret_cast<unsigned char*>(m_bits);
}

// The bytes carry no terminating zero, so use them together with ByteLength. Inline text lies
// inside this object, and the pointer holds only while the string stays in place and unchanged.
const char* CompactString::Data() const
{
    if (m_bits == 0)
        return "";
    if (IsInline())
        return reinterpret_cast<const char*>(&m_bits) + (TagByteIndex() == 0 ? 1 : 0);
    const auto* block = reinterpret_cast<const unsigned char*>(m_bits);
    return reinterpret_cast<const char*>(block + (block[0] == kLongLength ? kLongHeader : 1));
}

size_t CompactString::ByteLength() const
{
    if (m_bits == 0)
        return 0;
    if (IsInline())
        return (m_bits >> 1) & 0x7F;
    const auto* block = reinterpret_cast<const unsigned char*>(m_bits);
    if (block[0] != kLongLength)
        return block[0];
    size_t size = 0;
    // The length starts at an odd address, so it is copied out rather than read through a size_t
    // pointer.
    std::memcpy(&size, block + 1, sizeof(size));
    return size;
}

void CompactString::AssignBytes(const char* data, size_t size)
{
    if (size == 0) {
        Clear();
        return;
    }
    if (size <= kInlineCapacity) {
        // The new word is built aside because data may point into m_bits itself or into the block
        // about to be released. A 3-byte text stores 3 << 1 plus the tag bit, and ByteLength
        // shifts it back to 3.
        unsigned char rep[sizeof(uintptr_t)] = {};
        const size_t tag = TagByteIndex();
        rep[tag] = static_cast<unsigned char>((size << 1) | kInlineTag);
        std::memcpy(rep + (tag == 0 ? 1 : 0), data, size);
        Release();
        std::memcpy(&m_bits, rep, sizeof(rep));
        return;
    }
    const size_t header = HeaderSize(size);
    // operator new's alignment keeps the low bit clear.
    auto* block = new unsigned char[header + size];
    if (header == 1) {
        block[0] = static_cast<unsigned char>(size);
    } else {
        block[0] = kLongLength;
        std::memcpy(block + 1, &size, sizeof(size));
    }
    // data may point into this string's own block: copy before releasing.
    std::memcpy(block + header, data, size);
    Release();
    m_bits = reinterpret_cast<uintptr_t>(block);
}

void CompactString::Assign(const wxString& text)
{
    const wxStringCharType* chars = text.wx_str();
    const size_t length = text.length();
    Scratch<char, 256> scratch;
    size_t i = 0;
    while (i < length && static_cast<uint32_t>(chars[i]) < 0x80)
        ++i;
    // The leading ASCII run needs one byte a character, and from the first other character on each
    // is given the largest size. Pure ASCII of up to 256 characters thus stays on the stack.
    char* out = scratch.Get(i == length ? length : i + (length - i) * kMaxCharBytes);
    size_t size = 0;
    for (size_t k = 0; k < length; ++k)
        size += EncodeChar(static_cast<uint32_t>(chars[k]), out + size);
    AssignBytes(out, size);
}

bool CompactString::IsAscii() const
{
    const char* p = Data();
    const size_t n = ByteLength();
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

size_t CompactString::Length() const
{
    const char* p = Data();
    const size_t n = ByteLength();
    size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: C3 A9 counts as one.
    for (size_t i = 0; i < n; ++i)
        count += (static_cast<unsigned char>(p[i]) & 0xC0) != 0x80;
    return count;
}

wxString CompactString::ToWxString() const
{
    const size_t size = ByteLength();
    if (size == 0)
        return wxString();
    // Never more characters than bytes.
    Scratch<wchar_t, 256> scratch;
    wchar_t* out = scratch.Get(size);
    size_t n = 0;
    ForEachChar([&](uint32_t c) { out[n++] = static_cast<wchar_t>(c); });
    return wxString(out, n);
}

bool CompactString::IsSameAs(const wxString& text) const
{
    const wxStringCharType* chars = text.wx_str();
    const size_t length = text.length();
    const auto* p = reinterpret_cast<const unsigned char*>(Data());
    const auto* const end = p + ByteLength();
    size_t i = 0;
    while (p < end) {
        // The length test must come first, as it keeps chars[i] within the text. Decoding as it
        // goes saves building a second string.
        if (i == length || DecodeChar(p, end) != static_cast<uint32_t>(chars[i]))
            return false;
        ++i;
    }
    return i == length;
}

int CompactString::Compare(const CompactString& other) const
{
    const size_t a = ByteLength();
    const size_t b = other.ByteLength();
    const int c = std::memcmp(Data(), other.Data(), std::min(a, b));
    if (c != 0)
        return c;
    // With equal leading bytes the shorter text sorts first, so "ab" comes before "abc".
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Fills the bytes from last to first, six bits each, and the lead takes what is left. For 0xE9,
// the last byte is 0x80 | 0x29 = 0xA9, c becomes 3 and the lead 0xC3. The caller must leave room
// for up to 7 bytes.
size_t CompactString::EncodeLongChar(uint32_t c, char* out)
{
    // Leads for forms of 2 to 7 bytes and the payload bits of each.
    size_t n;
    unsigned char lead;
    if (c < 0x800) {
        n = 2;
        lead = 0xC0;
    } else if (c < 0x10000) {
        n = 3;
        lead = 0xE0;
    } else if (c < 0x200000) {
        n = 4;
        lead = 0xF0;
    } else if (c < 0x4000000) {
        n = 5;
        lead = 0xF8;
    } else if (c < 0x80000000u) {
        n = 6;
        lead = 0xFC;
    } else {
        n = 7;
        lead = 0xFE;
    }
    for (size_t i = n - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    out[0] = static_cast<char>(lead | c);
    return n;
}

// Expects p just after the lead byte and moves it past the bytes used. C3 A9 starts with 3, and (3
// << 6) | 0x29 gives 0xE9 again.
uint32_t CompactString::DecodeLongChar(uint32_t lead, const unsigned char*& p, const unsigned char* end)
{
    size_t more;
    uint32_t value;
    if (lead < 0xE0) {
        more = 1;
        value = lead & 0x1F;
    } else if (lead < 0xF0) {
        more = 2;
        value = lead & 0x0F;
    } else if (lead < 0xF8) {
        more = 3;
        value = lead & 0x07;
    } else if (lead < 0xFC) {
        more = 4;
        value = lead & 0x03;
    } else if (lead < 0xFE) {
        more = 5;
        value = lead & 0x01;
    } else {
        more = 6;
        value = 0;
    }
    // A character cut short by the end of the text yields the bits gathered so far, without
    // reading beyond end.
    for (; more > 0 && p < end; --more)
        value = (value << 6) | (*p++ & 0x3F);
    return value;
}
