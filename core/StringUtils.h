#ifndef VEX_CORE_STRINGUTILS_H
#define VEX_CORE_STRINGUTILS_H

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

class CompactString;

// String services shared by the records, the search and the windows. None
// of them depends on the process locale except FormatShortDate, whose whole
// point is the user's locale.

// Folds the accented Latin letters of names to plain ones (Æ to AE, ß to ss,
// Ø to O...); every other character is copied unchanged. The output can be
// longer than the input.
void FoldAccents(const wxString& text, wxString& out);

// The same in place; a text without an accented letter is left untouched
// (and costs one look at each character).
void FoldAccentsInPlace(wxString& text);

// Lower-cases by fixed tables (Latin, Greek, Cyrillic, Armenian), never by
// the process locale, so a search behaves the same under every LANG.
wxString LowerCaseInvariant(const wxString& text);

// The form names are searched and compared in: lower-cased as above, then
// accents folded ("ÉCOLE" gives "ecole").
void LowerCaseFoldAccents(const wxString& text, wxString& out);

// The most characters one character folds to.
constexpr size_t kMaxFoldedChars = 2;
// One character in the form LowerCaseFoldAccents gives: writes one or two
// characters to out and answers how many.
size_t LowerCaseFoldChar(uint32_t c, uint32_t* out);

// With exact set, whether text contains search; otherwise whether the
// folded text contains it. search is used as given (already folded by the
// caller); case counts.
bool StringContainsFolded(const wxString& text, const wxString& search, bool exact);

// Whether text, lower-cased and folded as LowerCaseFoldAccents does it,
// contains search (already in that form), without building a wxString: the
// name searches that walk every record use it.
bool CompactStringContainsFolded(const CompactString& text, const wxString& search);

// The first four characters, each cut to 8 bits, first character highest;
// a shorter text is padded with spaces, an empty one gives 0.
uint32_t FourCharCodeFromString(const wxString& text);

// Replaces every "[%string#N ... ]" placeholder of number N by replacement
// in one forward pass; a replacement is never searched again. A marker with
// no closing bracket after it ends the pass and stays. True when at least
// one placeholder was replaced.
bool ReplaceStringPlaceholder(wxString& text, const wxString& replacement, int number);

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

// The date (local time) in the short date style of the current locale,
// without a time, and with the whole year where the style has two digits
// ("06/30/2007" under the C locale); empty for an invalid date. The
// patterns and the reading of typed dates are in core/LocaleDate.h.
void FormatShortDate(const wxDateTime& date, wxString& out);

#endif
