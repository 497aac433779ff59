#ifndef VEX_PANELS_PERSONDATAPANEL_H
#define VEX_PANELS_PERSONDATAPANEL_H

#include "panels/people/PersonPanel.h"

// What belongs to the person rather than to a role: nine personality
// attributes, seven job preferences, and the languages the person speaks,
// each with a proficiency, in a grid with its own Add and Delete buttons.
class PersonDataPanel : public PersonPanel
{
public:
    explicit PersonDataPanel(wxWindow* parent);
};

#endif
