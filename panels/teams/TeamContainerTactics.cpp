/*
 * Builds the table that binds the playing style and formations of any team container. StyleField
 * turns one style number into a spin entry, and the formation entries, made by a shared template,
 * are appended after them.
 */
#include "panels/teams/TeamContainerTactics.h"

#include "panels/binding/Fields.h"
#include "panels/binding/FormationFields.h"

namespace {

Field<TeamContainer> StyleField(const char* name, TeamContainer::Style style)
{
    // The style is captured by value because the lambdas live on in the table after this call. The
    // control's int is cut to int8_t, so its range must stay within -128 to 127: 200 would be
    // stored as -56.
    return Fields<TeamContainer>::Spin(
        name, [style](const TeamContainer& holder) { return holder.GetStyle(style); },
        [style](TeamContainer& holder, int value) { holder.SetStyle(style, static_cast<int8_t>(value)); });
}

} // namespace

FieldTable<TeamContainer> TeamContainerTacticsFields()
{
    FieldTable<TeamContainer> table = {
        StyleField("Attacking", TeamContainer::kAttacking),
        StyleField("Depth", TeamContainer::kDepth),
        StyleField("Directness", TeamContainer::kDirectness),
        StyleField("Flamboyancy", TeamContainer::kFlamboyancy),
        StyleField("Flexibility", TeamContainer::kFlexibility),
        StyleField("FreeRoles", TeamContainer::kFreeRoles),
        StyleField("Marking", TeamContainer::kMarking),
        StyleField("Offside", TeamContainer::kOffside),
        StyleField("Pressing", TeamContainer::kPressing),
        StyleField("SittingBack", TeamContainer::kSittingBack),
        StyleField("Tempo", TeamContainer::kTempo),
        StyleField("UseOfPlayMaker", TeamContainer::kUseOfPlayMaker),
        StyleField("Width", TeamContainer::kWidth),
    };
    AppendFields(table, FormationFields<TeamContainer>());
    return table;
}
