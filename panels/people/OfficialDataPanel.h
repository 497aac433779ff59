#ifndef VEX_PANELS_OFFICIALDATAPANEL_H
#define VEX_PANELS_OFFICIALDATAPANEL_H

#include "panels/people/PersonPanel.h"

// A match official: abilities and reputation, the refereeing attributes,
// three status flags, the home city and the competitions the official
// referees or runs the line in. A person who is no official edits nothing
// here.
class OfficialDataPanel : public PersonPanel
{
public:
    explicit OfficialDataPanel(wxWindow* parent);
};

#endif
