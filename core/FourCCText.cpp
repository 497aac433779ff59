/*
 * Packs text into a 32-bit code one byte at a time, so "AB" gives 0x41422020.
 */
#include "core/FourCCText.h"

uint32_t FourCharCodeFromString(const wxString& text)
{
    if (text.empty())
        return 0;
    uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i) {
        const uint32_t c = i < text.length() ? static_cast<uint32_t>(text[i].GetValue()) & 0xFF : 0x20;
        code = (code << 8) | c;
    }
    return code;
}
