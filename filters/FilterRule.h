#ifndef VEX_FILTERS_FILTERRULE_H
#define VEX_FILTERS_FILTERRULE_H

#include <wx/string.h>

class DatabaseRecord;

// One test of a filter. Rule kinds select the control a filter dialog edits
// the rule with.
class FilterRule
{
public:
    enum Kind
    {
        kNoKind = 0,
        kMinMaxKind = 1,
        kStringKind = 2,
        kRecordKind = 3,
        kBooleanKind = 4,
        kListKind = 5
    };

    // A hidden rule is a restriction fixed by the code that built the
    // filter: dialogs neither show, read back nor reset it, but it matches
    // like any other rule.
    explicit FilterRule(bool hidden) : m_hidden(hidden) {}
    virtual ~FilterRule() = default;

    // The record may be null.
    virtual bool Matches(const DatabaseRecord* record) const = 0;
    // A new rule of the same class with the same state; the caller owns it.
    virtual FilterRule* Clone() const = 0;
    // Returns what the user can set to its initial state.
    virtual void Reset() {}
    virtual int GetKind() const { return kNoKind; }
    // Whether the rule restricts anything at present.
    virtual bool IsActive() const { return true; }
    // The name the filter dialog finds the rule's controls by; false, label
    // untouched, for a rule without one.
    virtual bool GetLabel(wxString& label) const;

    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

protected:
    FilterRule(const FilterRule&) = default;
    FilterRule& operator=(const FilterRule&) = default;

private:
    bool m_hidden;
};

#endif
