#ifndef VEX_FILTERS_NAMERULE_H
#define VEX_FILTERS_NAMERULE_H

#include "filters/StringFilterRule.h"

#include <wx/string.h>

// The search box text. The text is kept as typed for the box and once more
// lower-cased and accent-folded, the form records compare their names with,
// so that each search folds it once and not once per record.
class NameRule : public StringFilterRule
{
public:
    NameRule(const wxString& text, bool hidden);

    bool Matches(const DatabaseRecord* record) const override;
    FilterRule* Clone() const override { return new NameRule(*this); }
    bool GetLabel(wxString& label) const override;
    void SetText(const wxString& text) override;

    // The text as records are asked to match it.
    const wxString& GetProcessedText() const { return m_processed; }

private:
    wxString m_processed;
};

#endif
