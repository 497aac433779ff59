#ifndef VEX_PANELS_CLUBHISTORYPANEL_H
#define VEX_PANELS_CLUBHISTORYPANEL_H

#include "panels/clubs/ClubPanel.h"

// The season lines of a club's main team, sorted by year, and the one
// selected.
class ClubHistoryPanel : public ClubPanel
{
public:
    explicit ClubHistoryPanel(wxWindow* parent);
};

#endif
