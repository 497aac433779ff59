/*
 * Binds three relationship lists of a club to the controls named here, with no setters or parts of
 * its own.
 */
#include "panels/clubs/ClubRelationshipPanel.h"

#include "panels/binding/Fields.h"

ClubRelationshipPanel::ClubRelationshipPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubRelationshipPanel", vex::Section::kClubRelationships,
        {
            Fields<Club>::Relationships("RivalClubs"),
            Fields<Club>::Relationships("FavouritePeople"),
            Fields<Club>::Relationships("DislikedPeople"),
        })
{
}
