/*
 * Finds labels in a fixed table by position or by code and translates them at each call, so no
 * translated text is kept.
 */
#include "core/Vocabulary.h"

#include "core/Translate.h"

namespace vex {

wxString Vocabulary::GetLabel(size_t index) const
{
    if (index >= m_count)
        return wxString();
    return Translate(m_entries[index].label);
}

int Vocabulary::FindIndex(int32_t code) const
{
    // A linear scan: of two entries with the same code, the first wins.
    for (size_t i = 0; i < m_count; ++i) {
        if (m_entries[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

bool Vocabulary::GetLabelOf(int32_t code, wxString& label) const
{
    const int index = FindIndex(code);
    if (index < 0)
        return false;
    label = Translate(m_entries[index].label);
    return true;
}

} // namespace vex
