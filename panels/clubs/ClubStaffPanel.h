#ifndef VEX_PANELS_CLUBSTAFFPANEL_H
#define VEX_PANELS_CLUBSTAFFPANEL_H

#include "panels/clubs/ClubPanel.h"

// Who works and plays for a club: its chairman and manager, picked among
// the non-players, and its board members, coaches, scouts, physios (also
// non-players) and players in lists. The club files each person with the
// job and contract the change implies; coaches, physios and players of
// every team are listed, and those added join the main team.
class ClubStaffPanel : public ClubPanel
{
public:
    explicit ClubStaffPanel(wxWindow* parent);
};

#endif
