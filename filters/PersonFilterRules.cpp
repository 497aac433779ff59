// The person filter's own rules. Each tests an actual person and refuses
// every other record, retired persons included.

#include "core/RecordTypes.h"
#include "filters/FilterRuleRow.h"
#include "filters/PersonBanFilterRule.h"
#include "filters/PersonCityFilterRule.h"
#include "filters/PersonClubRule.h"
#include "filters/PersonFemaleFilterRule.h"
#include "filters/PersonFutureTransferFilterRule.h"
#include "filters/PersonInjuryFilterRule.h"
#include "filters/PersonJobRule.h"
#include "filters/PersonNationFilterRule.h"
#include "filters/PersonNationalTeamFilterRule.h"
#include "filters/PersonOnLoanFilterRule.h"
#include "filters/PersonRetirementFilterRule.h"
#include "filters/PersonTypeRule.h"
#include "people/ActualPerson.h"
#include "people/JobCodes.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Nation.h"

#include <wx/intl.h>

using namespace vex::RecordType;

namespace {

// The pointer form of dynamic_cast yields null for a record of another class, which the rules
// below turn into a refusal. The result points to the caller's record and is not a copy.
const ActualPerson* AsActualPerson(const DatabaseRecord& record)
{
    return dynamic_cast<const ActualPerson*>(&record);
}

// Returns true in every case so that a GetLabel below can set its text and report success in one
// statement. The texts are plain literals, unlike the list choices, which go through _() for
// translation.
bool LabelIs(wxString& label, const char* text)
{
    label = text;
    return true;
}

// The highest job code the job vocabulary may label.
constexpr int kLastJobCode = 55;

} // namespace

PersonNationFilterRule::PersonNationFilterRule(bool hidden) : LinkedRecordFilterRule(GetSourceTable(kNation), hidden)
{
}

bool PersonNationFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Nation");
}

// A false result means the record is no actual person, and linked is then left as it was. For a
// person the result is true even if GetNation gives null, which keeps a person without a nation
// apart from a record that cannot be tested.
bool PersonNationFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    linked = person->GetNation();
    return true;
}

PersonNationalTeamFilterRule::PersonNationalTeamFilterRule(bool hidden)
    : LinkedRecordFilterRule(GetSourceTable(kNation), hidden)
{
}

bool PersonNationalTeamFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "NationalTeam");
}

bool PersonNationalTeamFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    // This follows the contract and not GetNation, so a person of one nation contracted to another
    // is matched by the second.
    linked = person->GetContractedNation();
    return true;
}

PersonClubRule::PersonClubRule(Club* club, bool hidden) : LinkedRecordFilterRule(GetSourceTable(kClub), hidden)
{
    // The club may be null, as when the person filter builds this rule with no club chosen.
    SetRecord(club);
}

bool PersonClubRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Club");
}

bool PersonClubRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    // A person on loan is still tested by the contracted club; the loan club is read in
    // PersonOnLoanFilterRule.
    linked = person->GetContractedClub();
    return true;
}

PersonCityFilterRule::PersonCityFilterRule(bool hidden) : LinkedRecordFilterRule(GetSourceTable(kCity), hidden) {}

bool PersonCityFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "CityOfBirth");
}

bool PersonCityFilterRule::GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    linked = person->GetCityOfBirth();
    return true;
}

PersonOnLoanFilterRule::PersonOnLoanFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool PersonOnLoanFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "OnLoan");
}

// The return value says whether the record can be tested, and holds says whether the condition is
// met. A person with no loan club gives true with holds false, while a club record gives false and
// leaves holds unwritten.
bool PersonOnLoanFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    holds = person->GetLoanClub() != nullptr;
    return true;
}

PersonFemaleFilterRule::PersonFemaleFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool PersonFemaleFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Female");
}

bool PersonFemaleFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    holds = person->IsFemale();
    return true;
}

PersonFutureTransferFilterRule::PersonFutureTransferFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool PersonFutureTransferFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "FutureTransfer");
}

bool PersonFutureTransferFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    holds = person->GetFutureTransferClub() != nullptr;
    return true;
}

PersonBanFilterRule::PersonBanFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool PersonBanFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Ban");
}

bool PersonBanFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    holds = person->GetBanCount() != 0;
    return true;
}

PersonRetirementFilterRule::PersonRetirementFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool PersonRetirementFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Retirement");
}

bool PersonRetirementFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    // The test is negated because a null date means that no retirement is set.
    holds = !person->GetRetirementDate().IsNull();
    return true;
}

PersonInjuryFilterRule::PersonInjuryFilterRule(bool hidden) : ConditionFilterRule(hidden) {}

bool PersonInjuryFilterRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "Injury");
}

bool PersonInjuryFilterRule::GetCondition(const DatabaseRecord& record, bool& holds) const
{
    const ActualPerson* person = AsActualPerson(record);
    if (person == nullptr)
        return false;
    holds = person->GetStartingInjuryCount() != 0;
    return true;
}

PersonTypeRule::PersonTypeRule(int32_t type, bool hidden) : ListFilterRule(0, hidden)
{
    // The codes are bit masks read by MatchesType, so the entries may stand in any order, but
    // their numbers must keep matching the stream kinds of persons.
    AddChoice(0, _("Any"));
    AddChoice(2, _("Player"));
    AddChoice(1, _("Non Player"));
    AddChoice(3, _("Player/Non Player"));
    AddChoice(4, _("Official"));
    SetValue(type);
}

bool PersonTypeRule::Matches(const DatabaseRecord* record) const
{
    // The null test comes first because AsActualPerson takes a reference. Even with "Any" chosen,
    // a null record or one that is no actual person is refused here.
    const ActualPerson* person = record != nullptr ? AsActualPerson(*record) : nullptr;
    return person != nullptr && MatchesType(static_cast<uint8_t>(person->GetStreamKind()));
}

bool PersonTypeRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "PersonType");
}

bool PersonTypeRule::MatchesType(uint8_t type) const
{
    const int32_t wanted = GetValue();
    // Each wanted bit must be present. With 2 wanted, type 3 passes because 2 & 3 is 2, and type 1
    // fails; with 3 wanted, type 2 fails; with 0 wanted, every type passes.
    return (wanted & type) == wanted;
}

PersonJobRule::PersonJobRule(bool hidden) : ListFilterRule(0, hidden)
{
    AddChoice(0, _("Any"));
    AddChoices(vex::kJobs, 0, kLastJobCode);
}

bool PersonJobRule::Matches(const DatabaseRecord* record) const
{
    const ActualPerson* person = record != nullptr ? AsActualPerson(*record) : nullptr;
    return person != nullptr && MatchesJob(person->GetClubJob());
}

bool PersonJobRule::GetLabel(wxString& label) const
{
    return LabelIs(label, "ClubJob");
}

bool PersonJobRule::MatchesJob(uint8_t job) const
{
    // The listed codes end at 55, so they fit a byte and the cast loses nothing.
    const auto wanted = static_cast<uint8_t>(GetValue());
    // With 1 wanted, job 3 passes because its lowest bit is set. With 2 wanted, job 3 passes
    // because 3 & 0xFE is 2. With 3 wanted, job 2 fails, so choosing the playing variant does not
    // bring in the plain staff job.
    return job == wanted || (wanted == 1 && (job & 1) != 0) || wanted == (job & 0xFE);
}
