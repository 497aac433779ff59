/*
 * Holds owned rule pointers in one vector and accepts a record unless an active rule refuses it.
 * Copying goes through assignment, which empties the list and then appends clones, so each filter
 * can delete its rules independently.
 */
#include "filters/Filter.h"

#include "filters/FilterRule.h"

#include <algorithm>

Filter::Filter(FilterRule* rule)
{
    if (rule != nullptr)
        m_rules.push_back(rule);
}

Filter::Filter(int32_t kind) : m_kind(kind) {}

Filter::Filter(const Filter& other)
{
    *this = other;
}

Filter::~Filter()
{
    DeleteRules();
}

Filter& Filter::operator=(const Filter& other)
{
    // Deleting our own rules first would delete the source's when they are
    // the same filter.
    if (this == &other)
        return *this;
    DeleteRules();
    AddRules(other);
    m_kind = other.m_kind;
    return *this;
}

void Filter::AddRule(FilterRule* rule)
{
    // A pointer must be added once and to one filter only, since each list holding it would delete
    // it. Null is dropped.
    if (rule != nullptr)
        m_rules.push_back(rule);
}

void Filter::AddRules(const Filter& other)
{
    // Cloning our own list while appending to it would clone the clones.
    if (this == &other)
        return;
    // With the room reserved, push_back() need not allocate, so a fresh clone cannot be lost to a
    // failed growth.
    m_rules.reserve(m_rules.size() + other.m_rules.size());
    for (const FilterRule* rule : other.m_rules) {
        if (rule != nullptr)
            m_rules.push_back(rule->Clone());
    }
}

FilterRule* Filter::GetRule(unsigned int index) const
{
    return index < m_rules.size() ? m_rules[index] : nullptr;
}

void Filter::RemoveRule(unsigned int index)
{
    if (index >= m_rules.size())
        return;
    delete m_rules[index];
    // Later rules move down one place, so indexes held by a caller shift: removing 1 of 0..3 turns
    // 2 into 1.
    m_rules.erase(m_rules.begin() + index);
}

void Filter::RemoveRule(FilterRule* rule)
{
    auto it = std::find(m_rules.begin(), m_rules.end(), rule);
    if (it == m_rules.end())
        return;
    delete *it;
    m_rules.erase(it);
}

bool Filter::Matches(const DatabaseRecord* record) const
{
    const size_t count = m_rules.size();
    for (size_t i = 0; i < count; ++i) {
        const FilterRule* rule = m_rules[i];
        // Activity is tested first, so a record rule with nothing chosen is skipped instead of
        // being compared with null.
        if (rule != nullptr && rule->IsActive() && !rule->Matches(record))
            return false;
    }
    return true;
}

void Filter::CollectActiveRules(std::vector<const FilterRule*>& rules) const
{
    for (const FilterRule* rule : m_rules) {
        // The caller borrows these pointers; removing a rule, assigning to the filter or
        // destroying it leaves them dangling.
        if (rule != nullptr && rule->IsActive())
            rules.push_back(rule);
    }
}

void Filter::DeleteRules()
{
    for (FilterRule* rule : m_rules)
        delete rule;
    m_rules.clear();
}
