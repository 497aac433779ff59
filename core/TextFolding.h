#ifndef VEX_CORE_TEXTFOLDING_H
#define VEX_CORE_TEXTFOLDING_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// How names are folded for searching and comparing, character by character.
// The folded form of whole texts, built without allocating, and
// LowerCaseFoldAccents are in core/FoldedText.h.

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

// The most characters one character folds to.
constexpr size_t kMaxFoldedChars = 2;
// One character in the form LowerCaseFoldAccents gives: writes one or two
// characters to out and answers how many.
size_t LowerCaseFoldChar(uint32_t c, uint32_t* out);

// With exact set, whether text contains search; otherwise whether the
// folded text contains it. search is used as given (already folded by the
// caller); case counts.
bool StringContainsFolded(const wxString& text, const wxString& search, bool exact);

#endif
