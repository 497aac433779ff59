#ifndef VEX_PANELS_TEAMSTAFFPANEL_H
#define VEX_PANELS_TEAMSTAFFPANEL_H

#include "panels/teams/TeamPanel.h"

// A team's manager, coaches and players. Each change goes through the
// team's own staff operations, which give the person the job and a
// contract with the team; the panel then shows what the team holds (a
// person the team refused does not stay listed).
class TeamStaffPanel : public TeamPanel
{
public:
    explicit TeamStaffPanel(wxWindow* parent);
};

#endif
