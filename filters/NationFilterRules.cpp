// The list rules of the nation filter. Both also accept a team, tested by
// the nation that owns it.

#include "filters/NationDevelopmentFilterRule.h"
#include "filters/NationGameImportanceFilterRule.h"
#include "world/Nation.h"
#include "world/NationLabels.h"
#include "world/Team.h"

#include <wx/intl.h>

namespace {

// The nation a nation rule tests: a nation itself, or the owner of a team
// a nation owns.
const Nation* SubjectNation(const DatabaseRecord& record)
{
    if (const auto* nation = dynamic_cast<const Nation*>(&record))
        return nation;
    if (const auto* team = dynamic_cast<const Team*>(&record))
        return team->GetNation();
    return nullptr;
}

} // namespace

NationDevelopmentFilterRule::NationDevelopmentFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    AddChoice(0, _("Any"));
    AddChoices(vex::kStatesOfDevelopment, {3, 2, 1});
}

bool NationDevelopmentFilterRule::GetLabel(wxString& label) const
{
    label = "StateOfDevelopment";
    return true;
}

bool NationDevelopmentFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Nation* nation = SubjectNation(record);
    if (nation == nullptr)
        return false;
    code = nation->GetStateOfDevelopment();
    return true;
}

NationGameImportanceFilterRule::NationGameImportanceFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    AddChoice(0, _("Any"));
    AddChoices(vex::kGameImportances, {4, 3, 2, 1});
}

bool NationGameImportanceFilterRule::GetLabel(wxString& label) const
{
    label = "GameImportance";
    return true;
}

bool NationGameImportanceFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Nation* nation = SubjectNation(record);
    if (nation == nullptr)
        return false;
    code = nation->GetGameImportance();
    return true;
}
