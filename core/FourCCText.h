#ifndef VEX_CORE_FOURCCTEXT_H
#define VEX_CORE_FOURCCTEXT_H

#include <wx/string.h>

#include <cstdint>

// A four-character code typed as text (core/FourCC.h writes them in code).

// The first four characters, each cut to 8 bits, first character highest;
// a shorter text is padded with spaces, an empty one gives 0.
uint32_t FourCharCodeFromString(const wxString& text);

#endif
