// The list rules of the stadium filter.

#include "filters/StadiumPitchTypeFilterRule.h"
#include "filters/StadiumStateFilterRule.h"
#include "filters/StadiumUsedByNationalTeamFilterRule.h"
#include "world/Stadium.h"
#include "world/StadiumLabels.h"

#include <wx/intl.h>

namespace {

// Gives null for a record of another type, which each GetCode below answers with false, leaving
// code untouched.
const Stadium* AsStadium(const DatabaseRecord& record)
{
    return dynamic_cast<const Stadium*>(&record);
}

} // namespace

// The 0 handed to the base is also the code of "Any", so the two must change together.
StadiumPitchTypeFilterRule::StadiumPitchTypeFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    AddChoice(0, _("Any"));
    AddChoices(vex::kPitchTypes, 1, 2);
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
    // The choices are given from 5 down to 1, after "Any".
    AddChoices(vex::kStadiumStates, {5, 4, 3, 2, 1});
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

// Here 0 is one of the real choices, so "Any" needs a code outside them and takes -1, again the
// same number as the base is given.
StadiumUsedByNationalTeamFilterRule::StadiumUsedByNationalTeamFilterRule(uint8_t selector, const wxString& label,
                                                                         bool hidden)
    : RecordByteListRule(-1, hidden), m_selector(selector), m_label(label)
{
    AddChoice(-1, _("Any"));
    AddChoices(vex::kNationalTeamUses, {0, 4, 3, 2, 1});
}

// The label comes from the maker, since one class serves two rules.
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
    // Selector 0 reads the national team's use; every other value, not just 1, reads the under-21
    // team's.
    code = m_selector == 0 ? stadium->GetUsedByNationalTeam() : stadium->GetUsedByNationalU21Team();
    return true;
}
