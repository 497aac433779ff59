#ifndef VEX_PANELS_COMPETITIONTEAMSPANEL_H
#define VEX_PANELS_COMPETITIONTEAMSPANEL_H

#include "panels/competitions/CompetitionPanel.h"

// The teams that play in a competition (every team whose current division
// it is), found by a search on every showing. "SwapTeam" exchanges the
// selected team with a club team picked in the search dialog: the two
// teams exchange their divisions and their clubs their nations.
class CompetitionTeamsPanel : public CompetitionPanel
{
public:
    explicit CompetitionTeamsPanel(wxWindow* parent);
};

#endif
