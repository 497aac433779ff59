#ifndef VEX_FILTERS_LISTFILTERRULE_H
#define VEX_FILTERS_LISTFILTERRULE_H

#include "filters/FilterRule.h"

#include <wx/string.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vex {
class Vocabulary;
}

// A choice of labelled values. The default value stands for "any" and
// leaves the rule inactive.
class ListFilterRule : public FilterRule
{
public:
    ListFilterRule(int32_t defaultValue, bool hidden)
        : FilterRule(hidden), m_value(defaultValue), m_default(defaultValue)
    {
    }

    void Reset() override { m_value = m_default; }
    int GetKind() const override { return kListKind; }
    bool IsActive() const override { return m_value != m_default; }

    void AddChoice(int32_t value, const wxString& label);
    // Adds the vocabulary's entries whose codes lie in first..last, in the
    // vocabulary's order, with their translated labels.
    void AddChoices(const vex::Vocabulary& vocabulary, int32_t first, int32_t last);
    // Adds the given codes in the given order, each with its label in the
    // vocabulary; codes without one are left out.
    void AddChoices(const vex::Vocabulary& vocabulary, std::initializer_list<int32_t> codes);
    int GetCount() const { return static_cast<int>(m_values.size()); }
    // -1 outside the list.
    int32_t GetValueAt(int index) const;
    // Empty outside the list.
    wxString GetLabelAt(int index) const;

    int32_t GetValue() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }
    int32_t GetDefaultValue() const { return m_default; }

private:
    std::vector<int32_t> m_values;
    std::vector<wxString> m_labels;
    int32_t m_value;
    int32_t m_default;
};

#endif
