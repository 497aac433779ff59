/*
 * Keeps one text for a filter rule and lets its emptiness alone decide whether the rule is active,
 * so storing an empty text here switches the rule off just as Reset does.
 */
#ifndef VEX_FILTERS_STRINGFILTERRULE_H
#define VEX_FILTERS_STRINGFILTERRULE_H

#include "filters/FilterRule.h"

#include <wx/string.h>

// A text the user types; active while it is not empty.
class StringFilterRule : public FilterRule
{
public:
    StringFilterRule(const wxString& text, bool hidden) : FilterRule(hidden), m_text(text) {}

    void Reset() override { m_text.clear(); }
    int GetKind() const override { return kStringKind; }
    bool IsActive() const override { return !m_text.empty(); }

    virtual void SetText(const wxString& text) { m_text = text; }
    const wxString& GetText() const { return m_text; }

private:
    wxString m_text;
};

#endif
