#ifndef VEX_PANELS_CLUBCOMPETITIONPANEL_H
#define VEX_PANELS_CLUBCOMPETITIONPANEL_H

#include "panels/clubs/ClubPanel.h"

// The competitions of a club's main team (current, last, next and other
// division, continental cup) with its last position and seeding, the
// club's continental coefficients with their total, and its regional
// divisions as a list with details; activating a division opens its
// competition.
class ClubCompetitionPanel : public ClubPanel
{
public:
    explicit ClubCompetitionPanel(wxWindow* parent);
};

#endif
