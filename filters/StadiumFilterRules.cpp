// The list rules of the stadium filter.

#include "filters/StadiumPitchTypeFilterRule.h"
#include "filters/StadiumStateFilterRule.h"
#include "filters/StadiumUsedByNationalTeamFilterRule.h"
#include "world/Stadium.h"

#include <wx/intl.h>

namespace {

const Stadium* AsStadium(const DatabaseRecord& record)
{
    return dynamic_cast<const Stadium*>(&record);
}

} // namespace

StadiumPitchTypeFilterRule::StadiumPitchTypeFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    AddChoice(0, _("Any"));
    AddChoice(1, _("Grass"));
    AddChoice(2, _("Synthetic"));
}

bool StadiumPitchTypeFilterRule::GetLabel(wxString& label) const
{
    label = "PitchType";
    return true;
}

bool StadiumPitchTypeFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Stadium* stadium = AsStadium(record);
    if (stadium == nullptr)
        return false;
    code = stadium->GetPitchType();
    return true;
}

StadiumStateFilterRule::StadiumStateFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    AddChoice(0, _("Any"));
    AddChoice(5, _("Very Poor"));
    AddChoice(4, _("Poor"));
    AddChoice(3, _("Average"));
    AddChoice(2, _("Good"));
    AddChoice(1, _("Very Good"));
}

bool StadiumStateFilterRule::GetLabel(wxString& label) const
{
    label = "State";
    return true;
}

bool StadiumStateFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Stadium* stadium = AsStadium(record);
    if (stadium == nullptr)
        return false;
    code = stadium->GetState();
    return true;
}

StadiumUsedByNationalTeamFilterRule::StadiumUsedByNationalTeamFilterRule(uint8_t selector, const wxString& label,
                                                                         bool hidden)
    : RecordByteListRule(-1, hidden), m_selector(selector), m_label(label)
{
    AddChoice(-1, _("Any"));
    AddChoice(0, _("No Matches"));
    AddChoice(4, _("Minor Matches"));
    AddChoice(3, _("Medium Matches"));
    AddChoice(2, _("Major Matches"));
    AddChoice(1, _("All Matches"));
}

bool StadiumUsedByNationalTeamFilterRule::GetLabel(wxString& label) const
{
    label = m_label;
    return true;
}

bool StadiumUsedByNationalTeamFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Stadium* stadium = AsStadium(record);
    if (stadium == nullptr)
        return false;
    code = m_selector == 0 ? stadium->GetUsedByNationalTeam() : stadium->GetUsedByNationalU21Team();
    return true;
}
