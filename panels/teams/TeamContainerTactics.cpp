#include "panels/teams/TeamContainerTactics.h"

#include "panels/binding/Fields.h"
#include "people/FormationCodes.h"

namespace {

Field<TeamContainer> StyleField(const char* name, TeamContainer::Style style)
{
    return Fields<TeamContainer>::Spin(
        name, [style](const TeamContainer& holder) { return holder.GetStyle(style); },
        [style](TeamContainer& holder, int value) { holder.SetStyle(style, static_cast<int8_t>(value)); });
}

} // namespace

FieldTable<TeamContainer> TeamContainerTacticsFields()
{
    using F = Fields<TeamContainer>;
    using T = TeamContainer;
    const ChoiceWrite changed = ChoiceWrite::kWhenDifferent;
    return {
        StyleField("Attacking", T::kAttacking),
        StyleField("Depth", T::kDepth),
        StyleField("Directness", T::kDirectness),
        StyleField("Flamboyancy", T::kFlamboyancy),
        StyleField("Flexibility", T::kFlexibility),
        StyleField("FreeRoles", T::kFreeRoles),
        StyleField("Marking", T::kMarking),
        StyleField("Offside", T::kOffside),
        StyleField("Pressing", T::kPressing),
        StyleField("SittingBack", T::kSittingBack),
        StyleField("Tempo", T::kTempo),
        StyleField("UseOfPlayMaker", T::kUseOfPlayMaker),
        StyleField("Width", T::kWidth),
        F::Choice("PreferredFormation", vex::kFormations, &T::GetPreferredFormation, &T::SetPreferredFormation, changed),
        F::Choice("SecondPreferredFormation", vex::kFormations, &T::GetSecondPreferredFormation,
            &T::SetSecondPreferredFormation, changed),
        F::Choice("DefensiveFormation", vex::kFormations, &T::GetDefensiveFormation, &T::SetDefensiveFormation, changed),
        F::Choice("AttackingFormation", vex::kFormations, &T::GetAttackingFormation, &T::SetAttackingFormation, changed),
    };
}
