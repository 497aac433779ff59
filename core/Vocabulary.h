#ifndef VEX_CORE_VOCABULARY_H
#define VEX_CORE_VOCABULARY_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

namespace vex {

// One fixed choice: the code stored in a record and its label, untranslated
// (marked with wxTRANSLATE so the catalogue holds it).
struct VocabularyEntry
{
    int32_t code;
    const char* label;
};

// A fixed-choice vocabulary: the codes of one coded field with their
// labels, in the order the editor lists them. The same table answers a
// label lookup (record properties, filter lists) and fills a choice box.
// Signed codes are held as the record's getter answers them (-1, not 255).
class Vocabulary
{
public:
    template <size_t N>
    constexpr explicit Vocabulary(const VocabularyEntry (&entries)[N]) : m_entries(entries), m_count(N)
    {
    }

    size_t GetCount() const { return m_count; }
    int32_t GetCode(size_t index) const { return m_entries[index].code; }
    // The translated label of the entry at index.
    wxString GetLabel(size_t index) const;
    // The position of a code in the list; -1 for a code without a label.
    int FindIndex(int32_t code) const;
    // The translated label of a code; false, text untouched, for a code
    // without one.
    bool GetLabelOf(int32_t code, wxString& label) const;

    const VocabularyEntry* begin() const { return m_entries; }
    const VocabularyEntry* end() const { return m_entries + m_count; }

private:
    const VocabularyEntry* m_entries;
    size_t m_count;
};

} // namespace vex

#endif
