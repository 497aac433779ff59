#include "panels/nations/NationInformationPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "panels/teams/CoefficientGroup.h"
#include "world/NationLabels.h"

namespace {

// The seasons a nation's coefficients are edited for.
constexpr size_t kCoefficientSeasons = 6;

FieldTable<Nation> NationInformationFields()
{
    using F = Fields<Nation>;
    return {
        F::Spin("EconomicFactor", &Nation::GetEconomicFactor, &Nation::SetEconomicFactor),
        F::Spin("YearsToGainNationality", &Nation::GetYearsToGainNationality, &Nation::SetYearsToGainNationality),
        // A membership byte other than "member" shows as not a member;
        // either tick stores a member or a non-member, never 0.
        F::Check("NationGroupMembership", &Nation::IsGroupMember, &Nation::SetGroupMembership),
        F::Choice("NationStateOfDevelopment", vex::kStatesOfDevelopment, &Nation::GetStateOfDevelopment,
            &Nation::SetStateOfDevelopment),
        F::Choice("NationGameImportance", vex::kGameImportances, &Nation::GetGameImportance,
            &Nation::SetGameImportance),
        F::Check("FifaFullMember", &Nation::IsFIFAFullMember, &Nation::SetFIFAFullMember),
        F::Spin("FIFARankingPoints", &Nation::GetFIFARankingPoints, &Nation::SetFIFARankingPoints),
    };
}

} // namespace

NationInformationPanel::NationInformationPanel(wxWindow* parent)
    : NationPanel(parent, "NationInformationPanel", vex::Section::kNationInformation, NationInformationFields())
{
    AddPart(CoefficientGroup<Nation>(kCoefficientSeasons));
}
