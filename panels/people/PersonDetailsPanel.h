#ifndef VEX_PANELS_PERSONDETAILSPANEL_H
#define VEX_PANELS_PERSONDETAILSPANEL_H

#include "panels/people/PersonPanel.h"

// A person's names, nationality and second nations, international status,
// person type, sex, birth and international caps. Choosing another person
// type rebuilds the person's parts, and the main window is asked to show
// the person again, since its sections follow the type.
class PersonDetailsPanel : public PersonPanel
{
public:
    explicit PersonDetailsPanel(wxWindow* parent);
};

#endif
