#ifndef VEX_PANELS_TEAMDETAILSPANEL_H
#define VEX_PANELS_TEAMDETAILSPANEL_H

#include "panels/teams/TeamPanel.h"

// A club's team: its names (its club's, edited in every language), type,
// reputation, divisions, last league position, stadium and the attendance
// figures of its club. A team whose club cannot be found (a national team)
// keeps the previous values on screen, disabled.
class TeamDetailsPanel : public TeamPanel
{
public:
    explicit TeamDetailsPanel(wxWindow* parent);
};

#endif
