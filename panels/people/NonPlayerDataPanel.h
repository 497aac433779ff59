#ifndef VEX_PANELS_NONPLAYERDATAPANEL_H
#define VEX_PANELS_NONPLAYERDATAPANEL_H

#include "panels/people/PersonPanel.h"

// The staff side of a person: non-playing reputations and abilities, the
// staff attributes, the four preferred formations and, on a tab enabled
// only for a manager or chairman of a club team, the board's and the
// fans' confidence. A person without the non-player side edits nothing
// here.
class NonPlayerDataPanel : public PersonPanel
{
public:
    explicit NonPlayerDataPanel(wxWindow* parent);
};

#endif
