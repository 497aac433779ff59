#include "filters/ListFilterRule.h"

void ListFilterRule::AddChoice(int32_t value, const wxString& label)
{
    m_values.push_back(value);
    m_labels.push_back(label);
}

int32_t ListFilterRule::GetValueAt(int index) const
{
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
