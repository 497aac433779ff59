/*
 * Builds a club panel from three relationship rows, which go to the ClubPanel base as its table;
 * the constructor body adds nothing.
 */
#include "panels/ClubRelationshipPanel.h"

#include "panels/Fields.h"

ClubRelationshipPanel::ClubRelationshipPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubRelationshipPanel", vex::Section::kClubRelationships,
        {
            Fields<Club>::Relationships("RivalClubs"),
            Fields<Club>::Relationships("FavouritePeople"),
            Fields<Club>::Relationships("DislikedPeople"),
        })
{
}
