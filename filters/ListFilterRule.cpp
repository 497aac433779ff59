/*
 * Keeps values and labels in two parallel vectors, so one index addresses both halves of a choice.
 * Choices enter through AddChoice(), which does not check for duplicates.
 */
#include "filters/ListFilterRule.h"

#include "core/Vocabulary.h"

void ListFilterRule::AddChoice(int32_t value, const wxString& label)
{
    m_values.push_back(value);
    m_labels.push_back(label);
}

int32_t ListFilterRule::GetValueAt(int index) const
{
    // A choice may itself have the value -1, so this result alone does not prove that the index
    // was bad.
    if (index < 0 || static_cast<size_t>(index) >= m_values.size())
        return -1;
    return m_values[static_cast<size_t>(index)];
}

wxString ListFilterRule::GetLabelAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_values.size() || static_cast<size_t>(index) >= m_labels.size())
        return wxString();
    return m_labels[static_cast<size_t>(index)];
}

void ListFilterRule::AddChoices(const vex::Vocabulary& vocabulary, int32_t first, int32_t last)
{
    for (size_t i = 0; i < vocabulary.GetCount(); ++i) {
        const int32_t code = vocabulary.GetCode(i);
        // Both bounds are inclusive: 1..9 takes codes 1 and 9 but not 0 or 10.
        if (code >= first && code <= last)
            AddChoice(code, vocabulary.GetLabel(i));
    }
}

void ListFilterRule::AddChoices(const vex::Vocabulary& vocabulary, std::initializer_list<int32_t> codes)
{
    for (int32_t code : codes) {
        // A fresh string for each code keeps one label from carrying over to the next.
        wxString label;
        if (vocabulary.GetLabelOf(code, label))
            AddChoice(code, label);
    }
}
