#ifndef VEX_FILTERS_FILTER_H
#define VEX_FILTERS_FILTER_H

#include <cstdint>
#include <vector>

class DatabaseRecord;
class FilterRule;

// An ordered list of rules that a record must all match, and the record
// kind they are for (0: none). The filter owns its rules; copying a filter
// clones them, so two filters never share a rule. A filter without active
// rules accepts every record.
class Filter
{
public:
    // Kind 0; a non-null rule becomes the first rule.
    explicit Filter(FilterRule* rule = nullptr);
    // For the filters of one record kind, which then add their rules.
    explicit Filter(int32_t kind);
    Filter(const Filter& other);
    virtual ~Filter();

    // Replaces every rule by a clone of the other's rules, in order, and
    // takes its kind. Assigning a filter to itself changes nothing.
    Filter& operator=(const Filter& other);

    // The filter owns the rule from then on.
    void AddRule(FilterRule* rule);
    // Appends a clone of each rule of the other filter; own rules and kind
    // stay. Adding a filter to itself appends nothing.
    void AddRules(const Filter& other);

    unsigned int GetRuleCount() const { return static_cast<unsigned int>(m_rules.size()); }
    // Null when the index is not below the count.
    FilterRule* GetRule(unsigned int index) const;
    // Deletes the rule and closes the gap; nothing for an index past the end.
    void RemoveRule(unsigned int index);
    // Deletes the rule when the filter holds it.
    void RemoveRule(FilterRule* rule);

    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }

    // True when no active rule refuses the record (which may be null).
    bool Matches(const DatabaseRecord* record) const;
    // Appends the rules that are active, in order: a scan over a whole
    // table asks each rule whether it is active once, not once per record.
    void CollectActiveRules(std::vector<const FilterRule*>& rules) const;

private:
    void DeleteRules();

    std::vector<FilterRule*> m_rules;
    int32_t m_kind = 0;
};

#endif
