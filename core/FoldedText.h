#ifndef VEX_CORE_FOLDEDTEXT_H
#define VEX_CORE_FOLDEDTEXT_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class CompactString;

// A text lower-cased and accent-folded (the form LowerCaseFoldAccents
// gives), built piece by piece in a buffer that lives on the stack and is
// reused from one name to the next, so that a name search folds the names of
// every record without building a wxString or allocating for any of them.
class FoldedText
{
public:
    FoldedText() = default;
    FoldedText(const FoldedText&) = delete;
    FoldedText& operator=(const FoldedText&) = delete;

    void Clear() { m_length = 0; }

    void Append(uint32_t c)
    {
        // Plain ASCII, nearly every character of a name, folds to itself
        // but for the capitals.
        if (c < 0x80) {
            Push(c - 'A' < 26u ? c + ('a' - 'A') : c);
            return;
        }
        AppendWide(c);
    }
    void Append(const wxString& text);
    void Append(const CompactString& text);
    void AppendAscii(const char* text);

    // Whether the folded text contains search, which must be in the folded
    // form already. An empty search is contained in every text.
    bool Contains(const wxString& search) const;

    size_t GetLength() const { return m_length; }
    const uint32_t* GetChars() const { return m_chars; }

private:
    static constexpr size_t kLocalSize = 128;

    void Push(uint32_t c)
    {
        if (m_length == m_capacity)
            Grow();
        m_chars[m_length++] = c;
    }
    void AppendWide(uint32_t c);
    void Grow();

    uint32_t m_local[kLocalSize];
    std::unique_ptr<uint32_t[]> m_heap;
    uint32_t* m_chars = m_local;
    size_t m_length = 0;
    size_t m_capacity = kLocalSize;
};

// The form names are searched and compared in: lower-cased, then accents
// folded, both by the tables of core/TextFolding.h ("ÉCOLE" gives "ecole").
void LowerCaseFoldAccents(const wxString& text, wxString& out);

// Whether text, lower-cased and folded as LowerCaseFoldAccents does it,
// contains search (already in that form), without building a wxString: the
// name searches that walk every record use it.
bool CompactStringContainsFolded(const CompactString& text, const wxString& search);

#endif
