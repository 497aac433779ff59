/*
 * Edits a club's tactical focus through one spin row, then adds the part from TacticsOf, which the
 * nation panel uses too.
 */
#include "panels/ClubTacticalAttributesPanel.h"

#include "panels/Fields.h"
#include "panels/TeamContainerTactics.h"

ClubTacticalAttributesPanel::ClubTacticalAttributesPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubTacticalAttributesPanel", vex::Section::kClubTacticalAttributes,
        { Fields<Club>::Spin("TacticalFocus", &Club::GetTacticalFocus, &Club::SetTacticalFocus) })
{
    AddPart(TacticsOf<Club>());
}
