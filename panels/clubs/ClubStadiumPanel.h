#ifndef VEX_PANELS_CLUBSTADIUMPANEL_H
#define VEX_PANELS_CLUBSTADIUMPANEL_H

#include "panels/clubs/ClubPanel.h"

// Where a club plays: the main team's stadium, the reserve stadium,
// attendances, facilities and hardcore fans, the main team's pending
// stadium change, and the grounds the club uses for single competitions
// in a table. The change's dates take only while there is a change (a
// new or temporary stadium); the panel shows again what the club kept.
class ClubStadiumPanel : public ClubPanel
{
public:
    explicit ClubStadiumPanel(wxWindow* parent);
};

#endif
