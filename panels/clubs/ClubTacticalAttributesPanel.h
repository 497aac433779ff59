#ifndef VEX_PANELS_CLUBTACTICALATTRIBUTESPANEL_H
#define VEX_PANELS_CLUBTACTICALATTRIBUTESPANEL_H

#include "panels/clubs/ClubPanel.h"

// A club's tactical style, its tactical focus and its four formations.
class ClubTacticalAttributesPanel : public ClubPanel
{
public:
    explicit ClubTacticalAttributesPanel(wxWindow* parent);
};

#endif
