// The club filter's own rules. Each accepts a club or a team: a rule about
// a club field tests a team's owning club, a rule about a team field tests
// a club's main team.

#include "core/RecordTypes.h"
#include "filters/ClubCityFilterRule.h"
#include "filters/ClubContinentalCupFilterRule.h"
#include "filters/ClubDebtFilterRule.h"
#include "filters/ClubDivisionFilterRule.h"
#include "filters/ClubNationFilterRule.h"
#include "filters/ClubPLCFilterRule.h"
#include "filters/ClubStadiumFilterRule.h"
#include "filters/ClubStatusFilterRule.h"
#include "filters/ClubSugarDaddyFilterRule.h"
#include "filters/ClubYouthAcademyFilterRule.h"
#include "filters/FilterRuleRow.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/ClubLabels.h"
#include "world/Competition.h"
#include "world/Nation.h"
#include "world/Stadium.h"
#include "world/Team.h"

#include <wx/intl.h>

using namespace vex::RecordType;

namespace {

// A club is itself; a team gives the club that owns it (none for a team of
// a nation).
const Club* SubjectClub(const DatabaseRecord& record)
{
    if (const auto* club = dynamic_cast<const Club*>(&record))
        return club;
    if (const auto* team = dynamic_cast<const Team*>(&record))
        return team->GetClub();
    // Any other kind of record has no club; the club rules below answer false on null.
    return nullptr;
}

// A team is itself; a club gives its main team (none for a club without
// teams).
const Team* SubjectTeam(const DatabaseRecord& record)
{
    if (const auto* team = dynamic_cast<const Team*>(&record))
        return team;
    // The main team stands for the whole club: a second team's division does not make the club
    // match that division.
    if (const auto* club = dynamic_cast<const Club*>(&record))
        return club->GetMainTeam();
    return nullptr;
}

// Returns true so that a GetLabel can set its text and report success in one statement. The text
// is not translated here.
bool LabelIs(wxString& label, const char* text)
{
    label = text;
    return true;
}

} // namespace

// The nation table is looked up when the rule is constructed; Clone copies the rule without
// running this constructor.
ClubNationFilterRule::ClubNationFilterRule(bool hidden) : LinkedRecordFilterRule(GetSourceTable(kNation), hidden) {}

bool ClubNationFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Nation");
}

bool ClubNationFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const Club* club = SubjectClub(record);
    if (club == nullptr)
        return false;
    // Still true if the club has no nation: a null linked then means "none", whereas the false
    // above means there is no club to ask.
    linked = club->GetNation();
    return true;
}

// Division and continental cup both pick from the competition table; GetLinked decides which of
// the team's competitions is compared.
ClubDivisionFilterRule::ClubDivisionFilterRule(bool hidden)
    : LinkedRecordFilterRule(GetSourceTable(kCompetition), hidden)
{
}

bool ClubDivisionFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Division");
}

bool ClubDivisionFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const Team* team = SubjectTeam(record);
    if (team == nullptr)
        return false;
    // Read from the team, so two teams of one club can give different divisions.
    linked = team->GetDivision();
    return true;
}

ClubStadiumFilterRule::ClubStadiumFilterRule(bool hidden) : LinkedRecordFilterRule(GetSourceTable(kStadium), hidden)
{
}

bool ClubStadiumFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Stadium");
}

bool ClubStadiumFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const Team* team = SubjectTeam(record);
    if (team == nullptr)
        return false;
    // A club without teams has already answered false, so a null here can only mean a team without
    // a stadium.
    linked = team->GetStadium();
    return true;
}

ClubContinentalCupFilterRule::ClubContinentalCupFilterRule(bool hidden)
    : LinkedRecordFilterRule(GetSourceTable(kCompetition), hidden)
{
}

bool ClubContinentalCupFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "ContinentalCup");
}

bool ClubContinentalCupFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const Team* team = SubjectTeam(record);
    if (team == nullptr)
        return false;
    // If the team is in no such cup, linked is null and the answer still true, as for the nation.
    linked = team->GetContinentalCup();
    return true;
}

ClubCityFilterRule::ClubCityFilterRule(bool hidden) : LinkedRecordFilterRule(GetSourceTable(kCity), hidden) {}

bool ClubCityFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "City");
}

// A team without a stadium has no city, not the city "none".
bool ClubCityFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const Team* team = SubjectTeam(record);
    // Folds two cases into one test: a club without teams gives no team, and a team may have no
    // stadium.
    const Stadium* stadium = team != nullptr ? team->GetStadium() : nullptr;
    if (stadium == nullptr)
        return false;
    linked = stadium->GetCity();
    return true;
}

ClubYouthAcademyFilterRule::ClubYouthAcademyFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool ClubYouthAcademyFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "YouthAcademy");
}

// Writes holds only when it answers true, so a caller must check the result before reading it. A
// nation's team, for example, has no club and leaves holds as it was.
bool ClubYouthAcademyFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const Club* club = SubjectClub(record);
    if (club == nullptr)
        return false;
    holds = club->HasYouthAcademy();
    return true;
}

ClubPLCFilterRule::ClubPLCFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool ClubPLCFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "PLC");
}

bool ClubPLCFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const Club* club = SubjectClub(record);
    if (club == nullptr)
        return false;
    // Asked of the owning club, so the teams of one club share the answer.
    holds = club->IsPLC();
    return true;
}

ClubSugarDaddyFilterRule::ClubSugarDaddyFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool ClubSugarDaddyFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "SugarDaddy");
}

bool ClubSugarDaddyFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const Club* club = SubjectClub(record);
    if (club == nullptr)
        return false;
    // False here is a real answer about the club, unlike the false returned when there is no club.
    holds = club->HasSugarDaddy();
    return true;
}

ClubDebtFilterRule::ClubDebtFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool ClubDebtFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Debt");
}

bool ClubDebtFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const Club* club = SubjectClub(record);
    if (club == nullptr)
        return false;
    // Only the existence of a debt counts, not its size: a count of 0 gives false, 1 and 3 both
    // give true.
    holds = club->GetDebtCount() != 0;
    return true;
}

ClubStatusFilterRule::ClubStatusFilterRule(bool hidden) : RecordByteListRule(0, hidden)
{
    // Code 0 is taken by "Any". GetCode hands over the club's status number as it is, so the codes
    // of the statuses added next must follow the same numbering.
    AddChoice(0, _("Any"));
    AddChoices(vex::kProfessionalStatuses, 1, 3);
}

bool ClubStatusFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Status");
}

bool ClubStatusFilterRule::GetCode(const DatabaseRecord& record, int32_t& code) const
{
    const Club* club = SubjectClub(record);
    if (club == nullptr)
        return false;
    // Widened to int32_t with no mapping, so a status number without a matching choice is passed
    // on too.
    code = club->GetProfessionalStatus();
    return true;
}
