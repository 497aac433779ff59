/*
 * Fills a nation's panel from three relationship bindings alone; each passes just a control name,
 * with no getter, setter or further part.
 */
#include "panels/nations/NationRelationshipPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"

NationRelationshipPanel::NationRelationshipPanel(wxWindow* parent)
    : NationPanel(parent, "NationRelationshipPanel", vex::Section::kNationRelationships,
        {
            Fields<Nation>::Relationships("RivalClubs"),
            Fields<Nation>::Relationships("FavouritePeople"),
            Fields<Nation>::Relationships("DislikedPeople"),
        })
{
}
