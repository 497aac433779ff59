#ifndef VEX_PANELS_TEAMCONTAINERKITPANEL_H
#define VEX_PANELS_TEAMCONTAINERKITPANEL_H

#include "panels/teams/TeamContainerPanel.h"

// The home, away and third kits of a club or nation (of a team: its
// owner's), each in a kit editor while the kit exists, else an Add button
// in its place. Kits arrive in order: a kit can be added once the one
// before it exists. Removing a kit moves the ones after it up.
class TeamContainerKitPanel : public TeamContainerPanel
{
public:
    TeamContainerKitPanel(wxWindow* parent, int recordType);
};

#endif
