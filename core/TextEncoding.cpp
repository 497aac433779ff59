/*
 * Converts texts to and from UTF-16 units, widens single bytes to characters and checks UTF-8 byte
 * by byte. The conversions empty their output before filling it and report success whatever the
 * input, so only the UTF-8 check has a result that varies. The functions share no state.
 */
#include "core/TextEncoding.h"

bool StringToUTF16(const wxString& text, std::u16string& out)
{
    out.clear();
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const uint32_t c = static_cast<uint32_t>((*it).GetValue());
        if (c > 0xFFFF && c <= 0x10FFFF) {
            // For U+1F600 the remainder is 0xF600: its upper bits, 0x3D, give 0xD83D and its low
            // ten bits, 0x200, give 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return true;
}

bool StringFromUTF16(wxString& out, const uint16_t* units, size_t count)
{
    out.clear();
    if (units == nullptr)
        return true;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t unit = units[i];
        // The i + 1 < count test must precede the look at the next unit, or a high surrogate in
        // last place would read past the end.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out.append(1, wxUniChar(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
            ++i;
        } else {
            out.append(1, wxUniChar(unit));
        }
    }
    return true;
}

bool IsStrictUtf8(const char* bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    while (*p != 0) {
        const unsigned lead = *p++;
        if (lead < 0x80)
            continue;
        // The lead byte gives the number of continuation bytes and the range
        // the second byte must lie in (RFC 3629, table of section 4).
        size_t more = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F
            // would make a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The terminating NUL is below every low bound, so a sequence cut short fails here and
        // nothing beyond it is read.
        if (*p < low || *p > high)
            return false;
        for (++p, --more; more > 0; ++p, --more) {
            if (*p < 0x80 || *p > 0xBF)
                return false;
        }
    }
    return true;
}

bool AssignCString(wxString& out, const char* text)
{
    out.clear();
    if (text == nullptr)
        return true;
    // Without the unsigned char step, byte 0xE9 would become 0xFFFFFFE9 where char is signed.
    for (; *text != '\0'; ++text)
        out.append(1, wxUniChar(static_cast<uint32_t>(static_cast<unsigned char>(*text))));
    return true;
}
