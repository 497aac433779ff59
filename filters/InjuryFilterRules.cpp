// The list rules of the injury filter.

#include "filters/InjuryAgeRuleFilterRule.h"
#include "filters/InjuryCategoryFilterRule.h"
#include "filters/InjuryCauseFilterRule.h"
#include "filters/InjuryCommonSeasonFilterRule.h"
#include "filters/InjurySeriousnessFilterRule.h"
#include "world/Injury.h"
#include "world/InjuryLabels.h"

#include <wx/intl.h>

namespace {

// The cast gives null for a record of another class, and each GetCode() below turns that null into
// false.
const Injury* AsInjury(const DatabaseRecord& record)
{
    return dynamic_cast<const Injury*>(&record);
}

} // namespace

// The category names carry their own "Any" at -1, so the span starts there.
InjuryCategoryFilterRule::InjuryCategoryFilterRule(bool hidden) : RecordByteListRule(-1, hidden)
{
    // Both ends are included, so the choices are the vocabulary's entries from -1 to 12, in its
    // own order.
    AddChoices(vex::kInjuryCategories, -1, 12);
}

bool InjuryCategoryFilterRule::GetLabel(wxString& label) const
{
    // The dialog finds controls by this name, so it stays a fixed string and is not passed through
    // _() as the choice labels are.
    label = "Category";
    return true;
}

bool InjuryCategoryFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Injury* injury = AsInjury(record);
    if (injury == nullptr)
        return false;
    // The narrowing to a signed byte makes a stored 255 come out as -1, while 12 stays 12. This
    // keeps the code in the same signed range as the choices.
    code = static_cast<int8_t>(injury->GetCategory());
    return true;
}

InjuryCauseFilterRule::InjuryCauseFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    // Added first, Any takes index 0. Its value must equal the default given to the base
    // constructor, or picking it would leave the rule active.
    AddChoice(0, _("Any"));
    // The span starts at 1 so that a vocabulary entry for 0 could not add a second choice with
    // Any's value.
    AddChoices(vex::kInjuryCauses, 1, 9);
}

bool InjuryCauseFilterRule::GetLabel(wxString& label) const
{
    label = "Cause";
    return true;
}

bool InjuryCauseFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Injury* injury = AsInjury(record);
    if (injury == nullptr)
        return false;
    // Written only after the class check, so a failed call leaves the caller's value as it was.
    code = injury->GetCause();
    return true;
}

InjurySeriousnessFilterRule::InjurySeriousnessFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    // Value 0 is again both the default and the Any choice, and the vocabulary supplies 1 to 5
    // after it.
    AddChoice(0, _("Any"));
    AddChoices(vex::kInjurySeriousness, 1, 5);
}

bool InjurySeriousnessFilterRule::GetLabel(wxString& label) const
{
    label = "Seriousness";
    return true;
}

bool InjurySeriousnessFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Injury* injury = AsInjury(record);
    if (injury == nullptr)
        return false;
    code = injury->GetSeriousness();
    return true;
}

InjuryAgeRuleFilterRule::InjuryAgeRuleFilterRule(bool hidden) : RecordByteListRule(2, hidden)
{
    // The explicit list fixes the order: 2, the default, comes first at index 0 and 1 follows at
    // index 1. A range would use the vocabulary's order instead.
    AddChoices(vex::kInjuryAgeRules, {2, 1});
}

bool InjuryAgeRuleFilterRule::GetLabel(wxString& label) const
{
    label = "AgeRule";
    return true;
}

bool InjuryAgeRuleFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Injury* injury = AsInjury(record);
    if (injury == nullptr)
        return false;
    code = injury->GetAgeRule();
    return true;
}

InjuryCommonSeasonFilterRule::InjuryCommonSeasonFilterRule(bool hidden) : RecordByteListRule(1, hidden)
{
    // The default, 1, lies inside this span, so no separate Any is added here. Changing the span's
    // start or the default means changing both.
    AddChoices(vex::kInjuryCommonSeasons, 1, 3);
}

bool InjuryCommonSeasonFilterRule::GetLabel(wxString& label) const
{
    label = "CommonSeason";
    return true;
}

bool InjuryCommonSeasonFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Injury* injury = AsInjury(record);
    if (injury == nullptr)
        return false;
    code = injury->GetCommonSeason();
    return true;
}
