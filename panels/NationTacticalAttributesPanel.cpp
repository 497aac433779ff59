/*
 * Hands NationPanel an empty binding table, so the constructor's only addition is the part that
 * TacticsOf builds for nations.
 */
#include "panels/NationTacticalAttributesPanel.h"

#include "core/SectionCodes.h"
#include "panels/TeamContainerTactics.h"

NationTacticalAttributesPanel::NationTacticalAttributesPanel(wxWindow* parent)
    : NationPanel(parent, "NationTacticalAttributesPanel", vex::Section::kNationTacticalAttributes, {})
{
    AddPart(TacticsOf<Nation>());
}
