/*
 * Hands the base an empty binding table and leaves the editing to the tactics part, instantiated
 * for Nation.
 */
#include "panels/nations/NationTacticalAttributesPanel.h"

#include "core/SectionCodes.h"
#include "panels/teams/TeamContainerTactics.h"

NationTacticalAttributesPanel::NationTacticalAttributesPanel(wxWindow* parent)
    : NationPanel(parent, "NationTacticalAttributesPanel", vex::Section::kNationTacticalAttributes, {})
{
    AddPart(TacticsOf<Nation>());
}
