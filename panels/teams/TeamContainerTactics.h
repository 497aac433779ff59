#ifndef VEX_PANELS_TEAMCONTAINERTACTICS_H
#define VEX_PANELS_TEAMCONTAINERTACTICS_H

#include "panels/binding/Field.h"
#include "panels/binding/PanelPart.h"
#include "panels/binding/SubRecordPart.h"
#include "world/TeamContainer.h"

#include <memory>

// The tactical style (thirteen values, "Attacking" to "Width") and the
// four formations ("PreferredFormation", "SecondPreferredFormation",
// "DefensiveFormation", "AttackingFormation") that every club and nation
// holds: one binding table over their common base. Choosing the formation
// already stored writes nothing.
FieldTable<TeamContainer> TeamContainerTacticsFields();

// The tactics part of a club's or a nation's panel.
template <class Holder> std::unique_ptr<PanelPart<Holder>> TacticsOf()
{
    return SubRecord<Holder, TeamContainer>(
        [](Holder& holder) -> TeamContainer* { return &holder; }, TeamContainerTacticsFields());
}

#endif
