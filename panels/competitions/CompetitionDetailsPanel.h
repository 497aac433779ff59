#ifndef VEX_PANELS_COMPETITIONDETAILSPANEL_H
#define VEX_PANELS_COMPETITIONDETAILSPANEL_H

#include "panels/competitions/CompetitionPanel.h"

// A competition's names in every language, its continent and nation,
// reputation, level, squad numbers and colours. A competition of a nation
// plays in that nation's colours: its own are disabled while it has one.
class CompetitionDetailsPanel : public CompetitionPanel
{
public:
    explicit CompetitionDetailsPanel(wxWindow* parent);
};

#endif
