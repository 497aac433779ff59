#ifndef VEX_PANELS_PERSONRELATIONSHIPPANEL_H
#define VEX_PANELS_PERSONRELATIONSHIPPANEL_H

#include "panels/people/PersonPanel.h"

// A person's favourite and disliked people and clubs, in four
// relationship editors; the type each edits is set in the resource.
class PersonRelationshipPanel : public PersonPanel
{
public:
    explicit PersonRelationshipPanel(wxWindow* parent);
};

#endif
