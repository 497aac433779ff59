/*
 * Sets up a person's panel from four relationship bindings, two for people and two for clubs, and
 * leaves the constructor body with nothing to add.
 */
#include "panels/people/PersonRelationshipPanel.h"

#include "panels/binding/Fields.h"

PersonRelationshipPanel::PersonRelationshipPanel(wxWindow* parent)
    : PersonPanel(parent, "PersonRelationshipPanel", vex::Section::kPersonRelationships,
        {
            Fields<ActualPerson>::Relationships("FavouritePeople"),
            Fields<ActualPerson>::Relationships("DislikedPeople"),
            Fields<ActualPerson>::Relationships("FavouriteClubs"),
            Fields<ActualPerson>::Relationships("DislikedClubs"),
        })
{
}
