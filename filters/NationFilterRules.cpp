// The list rules of the nation filter. Both also accept a team, tested by
// the nation that owns it.

#include "filters/NationDevelopmentFilterRule.h"
#include "filters/NationGameImportanceFilterRule.h"
#include "world/Nation.h"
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
    AddChoice(3, _("Third World State"));
    AddChoice(2, _("Developing State"));
    AddChoice(1, _("Developed State"));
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
    AddChoice(4, _("Completely Useless"));
    AddChoice(3, _("Unimportant"));
    AddChoice(2, _("Important"));
    AddChoice(1, _("Very Important"));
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
