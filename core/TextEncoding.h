#ifndef VEX_CORE_TEXTENCODING_H
#define VEX_CORE_TEXTENCODING_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Texts to and from the encodings of the files: UTF-16 (language texts),
// one byte per character, strict UTF-8 (folder names).

// UTF-16 code units of the text: characters above U+FFFF become surrogate
// pairs. Always true.
bool StringToUTF16(const wxString& text, std::u16string& out);

// out becomes the text of count UTF-16 code units; a valid surrogate pair
// becomes one character, an unpaired surrogate a character of its own.
// Always true.
bool StringFromUTF16(wxString& out, const uint16_t* units, size_t count);

// out becomes a NUL-terminated C string, one character per byte (plain
// ASCII texts). A null string gives the empty text. Always true.
bool AssignCString(wxString& out, const char* text);

// Whether the NUL-terminated bytes are well-formed UTF-8 (RFC 3629): no
// overlong form, no surrogate (U+D800 to U+DFFF, which the toolkit's own
// check lets through), nothing above U+10FFFF.
bool IsStrictUtf8(const char* bytes);

#endif
