/*
 * Folds text into an array of 32-bit characters and searches it. The Append overloads pass their
 * text on one character at a time; ASCII is folded in the header, the rest in AppendWide, and both
 * store through Push, which calls Grow when the array is full.
 */
#include "core/FoldedText.h"

#include "core/CompactString.h"
#include "core/TextFolding.h"

#include <algorithm>
#include <cstring>

void FoldedText::AppendWide(uint32_t c)
{
    // One character may give more than one folded value, so the folded text can be longer than its
    // source.
    uint32_t folded[kMaxFoldedChars];
    const size_t count = LowerCaseFoldChar(c, folded);
    for (size_t i = 0; i < count; ++i)
        Push(folded[i]);
}

void FoldedText::Append(const wxString& text)
{
#if wxUSE_UNICODE_WCHAR
    const wchar_t* chars = text.wc_str();
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
        Append(static_cast<uint32_t>(chars[i]));
#else
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        Append(static_cast<uint32_t>((*it).GetValue()));
#endif
}

void FoldedText::Append(const CompactString& text)
{
    text.ForEachChar([this](uint32_t c) { Append(c); });
}

void FoldedText::AppendAscii(const char* text)
{
    // The cast keeps a byte above 0x7F from turning into a huge value where char is signed.
    for (; *text != '\0'; ++text)
        Append(static_cast<unsigned char>(*text));
}

bool FoldedText::Contains(const wxString& search) const
{
    const size_t count = search.length();
    if (count == 0)
        return true;
    if (count > m_length)
        return false;
#if wxUSE_UNICODE_WCHAR
    const wchar_t* wanted = search.wc_str();
#else
    const wxWCharBuffer buffer = search.wc_str();
    const wchar_t* wanted = buffer.data();
#endif
    const uint32_t first = static_cast<uint32_t>(wanted[0]);
    // The last place a match can start: 5 folded characters and a search of 2 allow offsets 0 to
    // 3. The length check above keeps the subtraction from wrapping.
    const uint32_t* const last = m_chars + (m_length - count);
    for (const uint32_t* at = m_chars; at <= last; ++at) {
        if (*at != first)
            continue;
        size_t i = 1;
        while (i < count && at[i] == static_cast<uint32_t>(wanted[i]))
            ++i;
        if (i == count)
            return true;
    }
    return false;
}

void FoldedText::Grow()
{
    const size_t capacity = m_capacity * 2;
    std::unique_ptr<uint32_t[]> bigger(new uint32_t[capacity]);
    std::memcpy(bigger.get(), m_chars, m_length * sizeof(uint32_t));
    // The copy comes first because m_chars may point into the old heap array, which this
    // assignment frees.
    m_heap = std::move(bigger);
    m_chars = m_heap.get();
    m_capacity = capacity;
}

void LowerCaseFoldAccents(const wxString& text, wxString& out)
{
    FoldedText folded;
    folded.Append(text);
    // Cleared only after the folding, so text and out may be the same string.
    out.clear();
    out.reserve(folded.GetLength());
    const uint32_t* chars = folded.GetChars();
    for (size_t i = 0; i < folded.GetLength(); ++i)
        out.append(1, wxUniChar(chars[i]));
}

bool CompactStringContainsFolded(const CompactString& text, const wxString& search)
{
    FoldedText folded;
    folded.Append(text);
    return folded.Contains(search);
}
