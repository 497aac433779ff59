/*
 * Joins one spin field of the club with the tactics part shared through TacticsOf, which is added
 * once the base is built.
 */
#include "panels/clubs/ClubTacticalAttributesPanel.h"

#include "panels/binding/Fields.h"
#include "panels/teams/TeamContainerTactics.h"

ClubTacticalAttributesPanel::ClubTacticalAttributesPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubTacticalAttributesPanel", vex::Section::kClubTacticalAttributes,
        { Fields<Club>::Spin("TacticalFocus", &Club::GetTacticalFocus, &Club::SetTacticalFocus) })
{
    AddPart(TacticsOf<Club>());
}
