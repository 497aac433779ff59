#ifndef VEX_PANELS_PLAYERDATAPANEL_H
#define VEX_PANELS_PLAYERDATAPANEL_H

#include "panels/people/PersonPanel.h"

// The playing side of a person: reputations and abilities, the position
// ratings and attributes, height and weight, the retirement date, the
// preferred moves, and the starting injuries and bans in two grids. A
// person without the player side leaves every control as it was,
// disabled.
class PlayerDataPanel : public PersonPanel
{
public:
    explicit PlayerDataPanel(wxWindow* parent);
};

#endif
