/*
 * Matches records by name against a prepared copy of the search text.
 */
#include "filters/NameRule.h"

#include "core/DatabaseRecord.h"
#include "core/FoldedText.h"

NameRule::NameRule(const wxString& text, bool hidden) : StringFilterRule(wxString(), hidden)
{
    // The base starts with an empty string; this call fills both the typed text and m_processed.
    NameRule::SetText(text);
}

bool NameRule::Matches(const DatabaseRecord* record) const
{
    return record != nullptr && record->MatchesName(m_processed);
}

bool NameRule::GetLabel(wxString& label) const
{
    label = "Name";
    return true;
}

void NameRule::SetText(const wxString& text)
{
    LowerCaseFoldAccents(text, m_processed);
    StringFilterRule::SetText(text);
}
