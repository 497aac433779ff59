#ifndef VEX_CORE_COMPACTSTRING_H
#define VEX_CORE_COMPACTSTRING_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// The text of a record field, held in as little memory as a full-size
// database allows: one pointer in size, null when empty, a text of up to
// sizeof(void*) - 1 bytes inside the pointer itself, a longer one in a
// single heap block (a length, then the bytes).
//
// The bytes are the characters of the wxString it was made from, each
// encoded alone in the UTF-8 pattern, extended so that every value a
// wxString character can hold has a form (an unpaired surrogate is three
// bytes like any other character below U+10000; values above U+10FFFF take
// the longer historical forms). Conversions to and from wxString are exact,
// plain ASCII costs one byte a character, and byte order is character order.
class CompactString
{
public:
    // The longest form of one character.
    static constexpr size_t kMaxCharBytes = 7;

    CompactString() noexcept = default;
    explicit CompactString(const wxString& text) { Assign(text); }
    CompactString(const CompactString& other) { AssignBytes(other.Data(), other.ByteLength()); }
    CompactString(CompactString&& other) noexcept : m_bits(other.m_bits) { other.m_bits = 0; }
    ~CompactString() { Release(); }

    CompactString& operator=(const CompactString& other);
    CompactString& operator=(CompactString&& other) noexcept;
    CompactString& operator=(const wxString& text)
    {
        Assign(text);
        return *this;
    }

    void Assign(const wxString& text);
    void Clear() noexcept
    {
        Release();
        m_bits = 0;
    }

    bool IsEmpty() const { return m_bits == 0; }
    bool empty() const { return m_bits == 0; }

    // The encoded bytes (not terminated).
    const char* Data() const;
    size_t ByteLength() const;
    bool IsAscii() const;

    // The number of characters, as wxString::length would answer.
    size_t Length() const;

    wxString ToWxString() const;
    // Whether the text equals text, without building a wxString.
    bool IsSameAs(const wxString& text) const;

    // Calls f(uint32_t) for each character in order.
    template <class F> void ForEachChar(F f) const
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(Data());
        const unsigned char* const end = p + ByteLength();
        while (p < end)
            f(DecodeChar(p, end));
    }

    // Makes the text from bytes already in this encoding (EncodeChar's
    // output); the bytes are copied.
    void AssignBytes(const char* data, size_t size);

    // Writes the form of one character to out (room for kMaxCharBytes) and
    // answers its length.
    static size_t EncodeChar(uint32_t c, char* out)
    {
        if (c < 0x80) {
            out[0] = static_cast<char>(c);
            return 1;
        }
        return EncodeLongChar(c, out);
    }
    // Decodes the character at p and moves p past it. The bytes must be this
    // encoding's output; a form cut by end yields what arrived.
    static uint32_t DecodeChar(const unsigned char*& p, const unsigned char* end)
    {
        const uint32_t lead = *p++;
        if (lead < 0x80)
            return lead;
        return DecodeLongChar(lead, p, end);
    }

    friend bool operator==(const CompactString& a, const CompactString& b)
    {
        if (a.m_bits == b.m_bits)
            return true;
        const size_t n = a.ByteLength();
        return n == b.ByteLength() && std::memcmp(a.Data(), b.Data(), n) == 0;
    }
    friend bool operator!=(const CompactString& a, const CompactString& b) { return !(a == b); }
    // Character order (code point by code point).
    friend bool operator<(const CompactString& a, const CompactString& b) { return a.Compare(b) < 0; }
    int Compare(const CompactString& other) const;

private:
    static constexpr uintptr_t kInlineTag = 1;
    static constexpr size_t kInlineCapacity = sizeof(uintptr_t) - 1;

    static size_t EncodeLongChar(uint32_t c, char* out);
    static uint32_t DecodeLongChar(uint32_t lead, const unsigned char*& p, const unsigned char* end);

    bool IsInline() const { return (m_bits & kInlineTag) != 0; }
    // Index of the tag byte inside m_bits' object representation: the low
    // byte of the integer, where the tag and length live.
    static size_t TagByteIndex();
    void Release() noexcept;

    // 0: empty. Low bit set: inline, bits 1-7 the length and the other bytes
    // of the representation the text. Otherwise a heap block made by
    // AssignBytes.
    uintptr_t m_bits = 0;
};

#endif
